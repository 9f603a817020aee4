#include "settings/key_names.h"

#include "settings/hotkey_code.h"

// The table reads best in rows.
// clang-format off
const KeyName KeyNameTable[kKeyNameCount] = {
    {0x30, L"0"}, {0x31, L"1"}, {0x32, L"2"}, {0x33, L"3"}, {0x34, L"4"},
    {0x35, L"5"}, {0x36, L"6"}, {0x37, L"7"}, {0x38, L"8"}, {0x39, L"9"},
    {0x41, L"A"}, {0x42, L"B"}, {0x43, L"C"}, {0x44, L"D"}, {0x45, L"E"},
    {0x46, L"F"}, {0x47, L"G"}, {0x48, L"H"}, {0x49, L"I"}, {0x4A, L"J"},
    {0x4B, L"K"}, {0x4C, L"L"}, {0x4D, L"M"}, {0x4E, L"N"}, {0x4F, L"O"},
    {0x50, L"P"}, {0x51, L"Q"}, {0x52, L"R"}, {0x53, L"S"}, {0x54, L"T"},
    {0x55, L"U"}, {0x56, L"V"}, {0x57, L"W"}, {0x58, L"X"}, {0x59, L"Y"},
    {0x5A, L"Z"},
    {VK_F1, L"F1"}, {VK_F2, L"F2"}, {VK_F3, L"F3"}, {VK_F4, L"F4"},
    {VK_F5, L"F5"}, {VK_F6, L"F6"}, {VK_F7, L"F7"}, {VK_F8, L"F8"},
    {VK_F9, L"F9"}, {VK_F10, L"F10"}, {VK_F11, L"F11"}, {VK_F12, L"F12"},
    {VK_F13, L"F13"}, {VK_F14, L"F14"}, {VK_F15, L"F15"}, {VK_F16, L"F16"},
    {VK_SPACE, L"Space"},
    {VK_TAB, L"Tab"},
    {VK_ESCAPE, L"Esc"},
    {VK_RETURN, L"Enter"},
    {VK_BACK, L"Backspace"},
    {VK_DELETE, L"Delete"},
    {VK_INSERT, L"Insert"},
    {VK_LEFT, L"Left"},
    {VK_RIGHT, L"Right"},
    {VK_UP, L"Up"},
    {VK_DOWN, L"Down"},
    {VK_PRIOR, L"Page Up"},
    {VK_NEXT, L"Page Down"},
    {VK_HOME, L"Home"},
    {VK_END, L"END"},
    {VK_SNAPSHOT, L"PrintScreen"},  // 0x2C, the key the keyboard sends
    {VK_SCROLL, L"ScrollLock"},
    {VK_NUMLOCK, L"NumLock"},
    {VK_CAPITAL, L"CapsLock"},
};
// clang-format on

const wchar_t* KeyNameOf(UINT virtualKey) {
    for (const KeyName& row : KeyNameTable) {
        if (row.virtualKey == virtualKey) return row.name;
    }
    return nullptr;
}

bool KeyMayStandAlone(UINT virtualKey) {
    if (virtualKey >= VK_F1 && virtualKey <= VK_F16) return true;
    return virtualKey == VK_SNAPSHOT || virtualKey == VK_SCROLL;
}

bool KeyChoiceAllowed(UINT modifiers, UINT virtualKey) {
    return modifiers != 0 || KeyMayStandAlone(virtualKey);
}

static bool IsChoosableHotkeyCode(int code) {
    if (code < 0 || code > 0xFFFF) return false;
    const UINT modifiers = HotkeyModifiers(code);
    const UINT virtualKey = HotkeyVirtualKey(code);
    if ((modifiers & ~static_cast<UINT>(MOD_WIN | MOD_SHIFT | MOD_CONTROL | MOD_ALT)) != 0) {
        return false;
    }
    return KeyNameOf(virtualKey) != nullptr && KeyChoiceAllowed(modifiers, virtualKey);
}

int ParseOfferedHotkey(const wchar_t* text) {
    // Digits only, and few enough that no overflow is possible.
    int code = 0;
    int digits = 0;
    for (const wchar_t* at = text; *at != L'\0'; ++at) {
        if (*at < L'0' || *at > L'9' || ++digits > 5) return -1;
        code = code * 10 + (*at - L'0');
    }
    if (digits == 0 || !IsChoosableHotkeyCode(code)) return -1;
    return code;
}
