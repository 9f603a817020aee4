// The hotkey code: virtual key in bits 0-7, RegisterHotKey's modifier flags in bits 8-15.
#pragma once

#include <windows.h>

constexpr int kDefaultHotkeyCode = 0x0C48;  // Win + Shift + H
constexpr const wchar_t* kDefaultHotkeyDisplayName = L"Win + Shift + H";

constexpr UINT HotkeyModifiers(int code) { return (static_cast<UINT>(code) >> 8) & 0xFF; }
constexpr UINT HotkeyVirtualKey(int code) { return static_cast<UINT>(code) & 0xFF; }
constexpr int MakeHotkeyCode(UINT modifiers, UINT virtualKey) {
    return static_cast<int>((modifiers << 8) | (virtualKey & 0xFF));
}

// Settings files written before keep PrintScreen as VK_PRINT (0x2A), which no keyboard sends:
// such a code is read as the key the keyboard does send, VK_SNAPSHOT (0x2C), the other bits as
// stored.
constexpr int WithPrintScreenAsSent(int storedCode) {
    return HotkeyVirtualKey(storedCode) == VK_PRINT
               ? static_cast<int>((static_cast<UINT>(storedCode) & ~0xFFu) | VK_SNAPSHOT)
               : storedCode;
}
