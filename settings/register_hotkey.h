// Registering a hotkey so that holding it down is one press, for both programs.
#pragma once

#include <windows.h>

// RegisterHotKey's flag against the keyboard's auto-repeat (Windows 7 and later).
constexpr UINT kModNoRepeat = 0x4000;

// Registers the combination with auto-repeat suppressed; where the system refuses the flag
// (before Windows 7), once more without it. Returns whether the last registration held.
bool RegisterHotkeyWithoutRepeat(HWND window, int id, UINT modifiers, UINT virtualKey);
