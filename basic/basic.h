// Veilcast Basic: the same switch with a fixed Win + H, no fade, no settings and no dialog.
// Only what differs from the full edition lives here.
#pragma once

#include <windows.h>

namespace basic {

constexpr const wchar_t* kFrameClass = L"PP12FrameClass";
constexpr UINT kHotkeyModifiers = MOD_WIN;
constexpr UINT kHotkeyVirtualKey = 0x48;  // H
constexpr const wchar_t* kHotkeyName = L"Win + H";

// Whether the system gave the main window Win + H (current Windows keeps it for itself).
extern bool g_hotkeyHeld;

void RegisterMainClass(HINSTANCE instance);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Registers Win + H on the main window and keeps whether it is held.
void RegisterFixedHotkey(HWND window);
// A plain add, with the title as the tooltip and the fixed hotkey in the balloon (or no balloon
// when `balloonWhenHeld` is false); both warn instead when the hotkey is not held.
void AddTrayIcon(HWND window, bool balloonWhenHeld);
// The shell's new taskbar: Win + H is tried again when not held, and the icon is added again,
// with no balloon unless there is a warning to give.
void OnTaskbarCreated(HWND window);
// The first "screenClass" window the system finds, presenter view or not, else the fallback.
HWND FindSlideShowWindow();
// The session ends: WM_DESTROY may never come, so a hidden slide show is shown now.
void OnEndSession(HWND window, WPARAM ending, LPARAM how = 0);
// Hides or shows the slide show at once: no curtain, no move of the foreground after a hide.
void ToggleSlideShow();

}  // namespace basic
