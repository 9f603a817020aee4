#include "setup/hotkey_preset.h"

#include <strsafe.h>

#include "settings/hotkey_code.h"
#include "settings/hotkey_setting.h"
#include "settings/key_names.h"

static const wchar_t kSection[] = L"Veilcast";
static const wchar_t kHotkeyKey[] = L"Hotkey";

PresetResult PresetHotkey(const wchar_t* iniPath, const wchar_t* codeText) {
    const int code = ParseOfferedHotkey(codeText);
    if (code < 0) return PresetResult::NotAHotkey;
    wchar_t stored[16] = L"";
    GetPrivateProfileStringW(kSection, kHotkeyKey, L"", stored, ARRAYSIZE(stored), iniPath);
    if (stored[0] != L'\0') return PresetResult::AlreadySet;
    // The name the dialog would compose, by the program's own rules.
    NameHotkeyCode(code);
    wchar_t number[16] = L"";
    StringCchPrintfW(number, ARRAYSIZE(number), L"%d", code);
    bool written = WritePrivateProfileStringW(kSection, kHotkeyKey, number, iniPath) &&
                   WritePrivateProfileStringW(kSection, L"HotkeyDisplayName",
                                              g_hotkeySetting.hotkeyDisplayName, iniPath);
    return written ? PresetResult::Written : PresetResult::NotWritten;
}
