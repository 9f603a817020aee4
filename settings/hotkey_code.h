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
