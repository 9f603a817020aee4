#include "settings/hotkey_setting.h"

#include <shlobj.h>
#include <strsafe.h>

#include "settings/hotkey_code.h"
#include "settings/key_names.h"
#include "settings/register_hotkey.h"

static const wchar_t kSection[] = L"Veilcast";
static const wchar_t kHotkeyKey[] = L"Hotkey";
static const wchar_t kDisplayNameKey[] = L"HotkeyDisplayName";

HotkeySetting g_hotkeySetting = {kDefaultHotkeyCode, L"Win + Shift + H"};
wchar_t g_settingsPath[kSettingsPathCapacity] = L"";
wchar_t g_besideSettingsPath[kSettingsPathCapacity] = L"";
wchar_t g_presenterSettingsPath[kSettingsPathCapacity] = L"";
bool g_settingsMovedToPresenter = false;
HWND g_configDialog = nullptr;
bool g_endAfterConfiguration = false;
bool g_hotkeyHeld = false;
bool g_settingsUnsaved = false;

static bool IsFile(const wchar_t* path) {
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The presenter's file is anyone's to edit: a hotkey there counts only when the dialog could
// have chosen it. Anything else (text, a cut line, a key alone that types) leaves the
// administrator's hotkey, or the default, in force.
static bool NamesAChoosableHotkey(const wchar_t* path) {
    wchar_t stored[16] = L"";
    GetPrivateProfileStringW(kSection, kHotkeyKey, L"", stored, ARRAYSIZE(stored), path);
    return ParseOfferedHotkey(stored) >= 0;
}

void LoadHotkeySetting() {
    static wchar_t modulePath[kModulePathCapacity];
    DWORD copied = GetModuleFileNameW(nullptr, modulePath, kModulePathCapacity);
    BuildSettingsPath(modulePath, copied, kModulePathCapacity, g_besideSettingsPath,
                      kSettingsPathCapacity);
    wchar_t appData[MAX_PATH] = L"";
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) {
        appData[0] = L'\0';
    }
    if (g_besideSettingsPath[0] == L'\0' ||
        !BuildPresenterSettingsPath(appData, g_besideSettingsPath, g_presenterSettingsPath,
                                    kSettingsPathCapacity)) {
        g_presenterSettingsPath[0] = L'\0';
    }
    bool own = g_presenterSettingsPath[0] != L'\0' && IsFile(g_presenterSettingsPath);
    StringCchCopyW(g_settingsPath, kSettingsPathCapacity,
                   own ? g_presenterSettingsPath : g_besideSettingsPath);
    // What the presenter has not chosen is the administrator's: a presenter's file that holds
    // only a hidden window's record keeps the hotkey of the file beside the program.
    ReadHotkeySetting(g_besideSettingsPath);
    if (own && NamesAChoosableHotkey(g_presenterSettingsPath)) {
        ReadHotkeySetting(g_presenterSettingsPath);
    }
}

bool WriteSettings(bool (*write)(const wchar_t* path, const void* data), const void* data) {
    if (g_settingsPath[0] == L'\0') return false;
    if (write(g_settingsPath, data)) return true;
    bool besideInForce = lstrcmpiW(g_settingsPath, g_besideSettingsPath) == 0;
    if (!besideInForce || g_presenterSettingsPath[0] == L'\0') return false;
    wchar_t folder[kSettingsPathCapacity];
    if (PresenterSettingsFolder(g_presenterSettingsPath, folder, ARRAYSIZE(folder))) {
        CreateDirectoryW(folder, nullptr);
    }
    if (!write(g_presenterSettingsPath, data)) return false;
    StringCchCopyW(g_settingsPath, kSettingsPathCapacity, g_presenterSettingsPath);
    g_settingsMovedToPresenter = true;
    return true;
}

// Reads the stored display name as it is, an empty one included. False when the file holds no
// name at all: only two reads with different defaults tell that from a stored text.
static bool ReadStoredDisplayName(const wchar_t* path) {
    wchar_t* name = g_hotkeySetting.hotkeyDisplayName;
    GetPrivateProfileStringW(kSection, kDisplayNameKey, L"", name, kDisplayNameCapacity, path);
    if (name[0] != L'\0') return true;
    wchar_t probe[2] = L"";
    GetPrivateProfileStringW(kSection, kDisplayNameKey, L"-", probe, ARRAYSIZE(probe), path);
    return probe[0] == L'\0';
}

void ReadHotkeySetting(const wchar_t* path) {
    if (path[0] == L'\0') {
        g_hotkeySetting.hotkeyCode = kDefaultHotkeyCode;
        StringCchCopyW(g_hotkeySetting.hotkeyDisplayName, kDisplayNameCapacity,
                       kDefaultHotkeyDisplayName);
        return;
    }
    // Nothing read here is written back: the file changes only at the dialog's next OK.
    g_hotkeySetting.hotkeyCode = WithPrintScreenAsSent(
        static_cast<int>(GetPrivateProfileIntW(kSection, kHotkeyKey, kDefaultHotkeyCode, path)));
    if (!ReadStoredDisplayName(path)) NameHotkeyCode(g_hotkeySetting.hotkeyCode);
}

static bool WriteHotkeyTo(const wchar_t* path, const void*) {
    wchar_t codeText[100];
    StringCchPrintfW(codeText, ARRAYSIZE(codeText), L"%d", g_hotkeySetting.hotkeyCode);
    // Both keys are tried, as before; either failing loses the choice at the next start.
    bool codeWritten = WritePrivateProfileStringW(kSection, kHotkeyKey, codeText, path);
    bool nameWritten = WritePrivateProfileStringW(kSection, kDisplayNameKey,
                                                  g_hotkeySetting.hotkeyDisplayName, path);
    return codeWritten && nameWritten;
}

bool SaveHotkeySetting() {
    g_settingsMovedToPresenter = false;
    return WriteSettings(WriteHotkeyTo, nullptr);
}

bool RegisterConfiguredHotkey(HWND mainWindow) {
    int code = g_hotkeySetting.hotkeyCode;
    g_hotkeyHeld = RegisterHotkeyWithoutRepeat(mainWindow, HOTKEY_ID, HotkeyModifiers(code),
                                               HotkeyVirtualKey(code));
    return g_hotkeyHeld;
}

void RetryHotkeyIfNotHeld(HWND mainWindow) {
    if (!g_hotkeyHeld && !g_configDialog) RegisterConfiguredHotkey(mainWindow);
}

void ComposeHotkeyDisplayName(UINT modifiers, const wchar_t* keyName) {
    wchar_t* name = g_hotkeySetting.hotkeyDisplayName;
    name[0] = L'\0';
    if (modifiers & MOD_WIN) StringCchCatW(name, kDisplayNameCapacity, L"Win + ");
    if (modifiers & MOD_SHIFT) StringCchCatW(name, kDisplayNameCapacity, L"Shift + ");
    if (modifiers & MOD_CONTROL) StringCchCatW(name, kDisplayNameCapacity, L"Ctrl + ");
    if (modifiers & MOD_ALT) StringCchCatW(name, kDisplayNameCapacity, L"Alt + ");
    StringCchCatW(name, kDisplayNameCapacity, keyName);
}

void NameHotkeyCode(int code) {
    const wchar_t* keyName = KeyNameOf(HotkeyVirtualKey(code));
    if (!keyName) {
        // A key the list does not offer has no name to compose.
        StringCchCopyW(g_hotkeySetting.hotkeyDisplayName, kDisplayNameCapacity,
                       kDefaultHotkeyDisplayName);
        return;
    }
    ComposeHotkeyDisplayName(HotkeyModifiers(code), keyName);
}
