// The installers' own steps, in one DLL that neither program ships: the MSI's custom actions
// and the per-user installer's hotkey preset. Each reuses the program's own rules.
#include <windows.h>
#include <msi.h>
#include <msiquery.h>
#include <strsafe.h>

#include "setup/close_running.h"
#include "setup/hotkey_preset.h"

namespace {

const wchar_t kMachineKey[] = L"Software\\Veilcast";
const wchar_t kPresetValue[] = L"PresetSettings";
const wchar_t kSettingsName[] = L"Veilcast.exe.ini";

// An install folder of any length the system takes, and a settings file far larger than any
// the program writes; a bigger file is not one the install wrote, and is left alone.
constexpr DWORD kFolderCapacity = 32768;
constexpr DWORD kPathCapacity = kFolderCapacity + 20;
constexpr DWORD kSettingsCapacity = 16384;
constexpr DWORD kDataCapacity = 2 + kFolderCapacity + 1 + 2 * kSettingsCapacity + 1;

struct Bytes {
    char data[kSettingsCapacity];
    DWORD size;
};

// False for a property longer than the buffer: no step goes on with a cut value.
bool GetProperty(MSIHANDLE install, const wchar_t* name, wchar_t* value, DWORD capacity) {
    DWORD length = capacity;
    if (MsiGetPropertyW(install, name, value, &length) != ERROR_SUCCESS) {
        value[0] = L'\0';
        return false;
    }
    return true;
}

// An error the installation stops on: a message box with a user interface, the log without.
void ReportError(MSIHANDLE install, const wchar_t* text) {
    PMSIHANDLE record = MsiCreateRecord(1);
    MsiRecordSetStringW(record, 0, text);
    MsiProcessMessage(
        install, static_cast<INSTALLMESSAGE>(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONERROR), record);
}

bool SettingsPathIn(const wchar_t* folder, size_t folderLength, wchar_t* path) {
    if (folderLength == 0 || folderLength >= kFolderCapacity) return false;
    if (FAILED(StringCchCopyNW(path, kPathCapacity, folder, folderLength))) return false;
    if (path[folderLength - 1] != L'\\' && FAILED(StringCchCatW(path, kPathCapacity, L"\\"))) {
        return false;
    }
    return SUCCEEDED(StringCchCatW(path, kPathCapacity, kSettingsName));
}

bool ReadWholeFile(const wchar_t* path, Bytes* bytes) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size = {};
    bool read = GetFileSizeEx(file, &size) && size.QuadPart <= kSettingsCapacity;
    if (read) {
        bytes->size = static_cast<DWORD>(size.QuadPart);
        DWORD got = 0;
        read = bytes->size == 0 ||
               (ReadFile(file, bytes->data, bytes->size, &got, nullptr) && got == bytes->size);
    }
    CloseHandle(file);
    return read;
}

bool WriteNewFile(const wchar_t* path, const Bytes& bytes) {
    HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool done = bytes.size == 0 || (WriteFile(file, bytes.data, bytes.size, &written, nullptr) &&
                                    written == bytes.size);
    CloseHandle(file);
    return done;
}

bool SameBytes(const Bytes& a, const Bytes& b) {
    return a.size == b.size && (a.size == 0 || memcmp(a.data, b.data, a.size) == 0);
}

bool ReadPresetRecord(Bytes* bytes) {
    DWORD size = kSettingsCapacity;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue, RRF_RT_REG_BINARY, nullptr,
                     bytes->data, &size) != ERROR_SUCCESS) {
        return false;
    }
    bytes->size = size;
    return true;
}

void WritePresetRecord(const Bytes& bytes) {
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue, REG_BINARY, bytes.data,
                    bytes.size);
}

// Hex digits, two a byte, into `text` (room for 2 * size + 1).
void ToHex(const Bytes& bytes, wchar_t* text) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    for (DWORD at = 0; at < bytes.size; ++at) {
        const auto byte = static_cast<unsigned char>(bytes.data[at]);
        text[2 * at] = kDigits[byte >> 4];
        text[2 * at + 1] = kDigits[byte & 0xF];
    }
    text[2 * bytes.size] = L'\0';
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

bool FromHex(const wchar_t* text, Bytes* bytes) {
    size_t length = 0;
    if (FAILED(StringCchLengthW(text, 2 * kSettingsCapacity + 1, &length)) || length % 2 != 0) {
        return false;
    }
    bytes->size = static_cast<DWORD>(length / 2);
    for (DWORD at = 0; at < bytes->size; ++at) {
        int high = HexDigit(text[2 * at]);
        int low = HexDigit(text[2 * at + 1]);
        if (high < 0 || low < 0) return false;
        bytes->data[at] = static_cast<char>((high << 4) | low);
    }
    return true;
}

// Before an upgrade removes the older package: its settings file, and whether it is still the
// one that install wrote, as KEPTSETTINGS "<1 or 0>;<folder>;<bytes in hex>". Windows tells the
// older package's removal that an upgrade runs it (UPGRADINGPRODUCTCODE) and the file stays;
// Wine's msiexec does not, and the removal takes a file the install wrote. RestoreSettings
// puts it back.
void KeepSettingsForUpgrade(MSIHANDLE install) {
    static wchar_t upgrade[64];
    static wchar_t folder[kFolderCapacity];
    static wchar_t path[kPathCapacity];
    static Bytes settings;
    static Bytes preset;
    static wchar_t data[kDataCapacity];
    if (!GetProperty(install, L"WIX_UPGRADE_DETECTED", upgrade, ARRAYSIZE(upgrade)) ||
        upgrade[0] == L'\0' || !GetProperty(install, L"INSTALLFOLDER", folder, kFolderCapacity) ||
        !SettingsPathIn(folder, wcslen(folder), path) || !ReadWholeFile(path, &settings)) {
        return;
    }
    bool wasPreset = ReadPresetRecord(&preset) && SameBytes(preset, settings);
    StringCchPrintfW(data, kDataCapacity, L"%s;%s;", wasPreset ? L"1" : L"0", folder);
    size_t used = wcslen(data);
    ToHex(settings, data + used);
    MsiSetPropertyW(install, L"KEPTSETTINGS", data);
}

bool MachineValueExists(const wchar_t* name) {
    return RegGetValueW(HKEY_LOCAL_MACHINE, kMachineKey, name, RRF_RT_ANY, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

// A choice not given on the command line (an empty one is none, as msiexec has it) is the one
// of the install this one replaces, told by the values its components wrote under the machine
// key (each is there while its component is installed), else the default. An install folder not
// given is the earlier install's.
void FillChoices(MSIHANDLE install) {
    static wchar_t folder[kFolderCapacity];
    DWORD size = sizeof(folder);
    bool earlier = RegGetValueW(HKEY_LOCAL_MACHINE, kMachineKey, L"InstallLocation", RRF_RT_REG_SZ,
                                nullptr, folder, &size) == ERROR_SUCCESS &&
                   folder[0] != L'\0';
    struct Choice {
        const wchar_t* property;
        const wchar_t* made;
        const wchar_t* madeBefore;  // by installs from before `made` was written
        const wchar_t* fallback;
    };
    const Choice choices[] = {{L"STARTWITHWINDOWS", L"StartWithWindows", nullptr, L"1"},
                              {L"BASIC", L"Basic", L"BasicShortcut", L"0"},
                              {L"STARTMENU", L"MenuShortcuts", nullptr, L"1"}};
    wchar_t value[16];
    for (const Choice& choice : choices) {
        if (!GetProperty(install, choice.property, value, ARRAYSIZE(value)) || value[0] != L'\0') {
            continue;
        }
        const wchar_t* chosen = choice.fallback;
        if (earlier) {
            bool made = MachineValueExists(choice.made) ||
                        (choice.madeBefore && MachineValueExists(choice.madeBefore));
            chosen = made ? L"1" : L"0";
        }
        MsiSetPropertyW(install, choice.property, chosen);
    }
    static wchar_t given[kFolderCapacity];
    if (earlier && GetProperty(install, L"INSTALLFOLDER", given, kFolderCapacity) &&
        given[0] == L'\0') {
        MsiSetPropertyW(install, L"INSTALLFOLDER", folder);
    }
}

}  // namespace

// Immediate, before the launch conditions: the choices not given are filled in; then a property
// with a value it does not take sets <NAME>REFUSED, which a launch condition turns into the
// message that stops the install. Exact texts: msiexec's own comparison would take "01" for 1.
extern "C" __declspec(dllexport) UINT __stdcall CheckProperties(MSIHANDLE install) {
    FillChoices(install);
    wchar_t value[16];
    const wchar_t* const choices[][2] = {{L"STARTWITHWINDOWS", L"STARTWITHWINDOWSREFUSED"},
                                         {L"BASIC", L"BASICREFUSED"},
                                         {L"STARTMENU", L"STARTMENUREFUSED"}};
    for (const auto& choice : choices) {
        bool known = GetProperty(install, choice[0], value, ARRAYSIZE(value)) &&
                     (lstrcmpW(value, L"0") == 0 || lstrcmpW(value, L"1") == 0);
        if (!known) MsiSetPropertyW(install, choice[1], L"1");
    }
    bool read = GetProperty(install, L"HOTKEY", value, ARRAYSIZE(value));
    if (!read || (value[0] != L'\0' && ParseOfferedHotkey(value) < 0)) {
        MsiSetPropertyW(install, L"HOTKEYREFUSED", L"1");
    }
    return ERROR_SUCCESS;
}

// Immediate, before any file is replaced or removed: a running copy ends (its slide show comes
// back); VEILCASTENDED then asks for it to be started again when the install is done.
extern "C" __declspec(dllexport) UINT __stdcall CloseVeilcast(MSIHANDLE install) {
    KeepSettingsForUpgrade(install);
    switch (CloseRunningVeilcast(kCloseWaitMs)) {
    case CloseResult::NoneRunning:
        return ERROR_SUCCESS;
    case CloseResult::Ended:
        MsiSetPropertyW(install, L"VEILCASTENDED", L"1");
        return ERROR_SUCCESS;
    case CloseResult::DidNotEnd:
        break;
    }
    ReportError(install,
                L"Veilcast is running and did not end when asked to. Choose Exit from its tray "
                L"menu, then run the installation again.");
    return ERROR_INSTALL_FAILURE;
}

// Deferred, after the files: CustomActionData is "<code>;<install folder>". What it writes is
// kept, so that the uninstall can tell whether the file is still the one it wrote.
extern "C" __declspec(dllexport) UINT __stdcall WriteHotkey(MSIHANDLE install) {
    static wchar_t data[kFolderCapacity + 16];
    static wchar_t path[kPathCapacity];
    static Bytes written;
    if (!GetProperty(install, L"CustomActionData", data, ARRAYSIZE(data))) {
        return ERROR_INSTALL_FAILURE;
    }
    wchar_t* separator = wcschr(data, L';');
    if (!separator || separator == data) return ERROR_SUCCESS;
    *separator = L'\0';
    const wchar_t* folder = separator + 1;
    if (!SettingsPathIn(folder, wcslen(folder), path)) return ERROR_INSTALL_FAILURE;
    PresetResult result = PresetHotkey(path, data);
    if (result == PresetResult::NotWritten) {
        ReportError(install, L"The hotkey could not be written into the settings file.");
        return ERROR_INSTALL_FAILURE;
    }
    if (result == PresetResult::Written && ReadWholeFile(path, &written)) {
        WritePresetRecord(written);
    }
    return ERROR_SUCCESS;
}

// Deferred, after the files of an upgrade, with KEPTSETTINGS as CustomActionData: a file that
// is there is left alone.
extern "C" __declspec(dllexport) UINT __stdcall RestoreSettings(MSIHANDLE install) {
    static wchar_t data[kDataCapacity];
    static wchar_t path[kPathCapacity];
    static Bytes settings;
    if (!GetProperty(install, L"CustomActionData", data, kDataCapacity)) return ERROR_SUCCESS;
    wchar_t* first = wcschr(data, L';');
    wchar_t* last = wcsrchr(data, L';');
    if (!first || last == first) return ERROR_SUCCESS;
    if (!FromHex(last + 1, &settings)) return ERROR_SUCCESS;
    const wchar_t* folder = first + 1;
    if (!SettingsPathIn(folder, static_cast<size_t>(last - folder), path)) return ERROR_SUCCESS;
    if (WriteNewFile(path, settings) && data[0] == L'1' && first == data + 1) {
        WritePresetRecord(settings);
    }
    return ERROR_SUCCESS;
}

// Deferred, on a removal that no upgrade asked for: CustomActionData is the install folder. The
// settings file goes only while it is byte for byte what the install wrote.
extern "C" __declspec(dllexport) UINT __stdcall RemovePresetSettings(MSIHANDLE install) {
    static wchar_t folder[kFolderCapacity];
    static wchar_t path[kPathCapacity];
    static Bytes written;
    static Bytes now;
    if (!ReadPresetRecord(&written)) return ERROR_SUCCESS;
    if (GetProperty(install, L"CustomActionData", folder, kFolderCapacity) &&
        SettingsPathIn(folder, wcslen(folder), path) && ReadWholeFile(path, &now) &&
        SameBytes(now, written)) {
        DeleteFileW(path);
    }
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue);
    // The package's own values went before this step: an empty key is this step's.
    HKEY key = nullptr;
    DWORD values = 1, subkeys = 1;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kMachineKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr);
        RegCloseKey(key);
        if (values == 0 && subkeys == 0) RegDeleteKeyW(HKEY_LOCAL_MACHINE, kMachineKey);
    }
    return ERROR_SUCCESS;
}

// For the per-user installer (NSIS's System plug-in): 1 when the text is a hotkey code.
extern "C" __declspec(dllexport) int __stdcall IsHotkeyCode(const wchar_t* text) {
    return ParseOfferedHotkey(text) >= 0 ? 1 : 0;
}

// For the per-user installer: 0 written, 1 the file already names a hotkey, 2 not a hotkey
// code, 3 the file could not be written.
extern "C" __declspec(dllexport) int __stdcall PresetHotkeyFile(const wchar_t* iniPath,
                                                                const wchar_t* code) {
    return static_cast<int>(PresetHotkey(iniPath, code));
}
