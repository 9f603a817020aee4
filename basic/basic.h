// Veilcast Basic: the same switch with a fixed Win + H, no fade, no settings and no dialog.
// Only what differs from the full edition lives here.
#pragma once

#include <windows.h>

namespace basic {

constexpr const wchar_t* kFrameClass = L"PP12FrameClass";
constexpr UINT kHotkeyModifiers = MOD_WIN;
constexpr UINT kHotkeyVirtualKey = 0x48;  // H
constexpr const wchar_t* kBalloonText = L"Enter hot-key \"Win + H\" to Show or Hide Slide-show.";

void RegisterMainClass(HINSTANCE instance);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A plain add, with the title as the tooltip and the fixed hotkey in the balloon.
void AddTrayIcon(HWND window);
// The first "screenClass" window the system finds, presenter view or not, else the fallback.
HWND FindSlideShowWindow();
// Hides or shows the slide show at once: no curtain, no move of the foreground after a hide.
void ToggleSlideShow();

}  // namespace basic
