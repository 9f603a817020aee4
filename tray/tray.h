// The notification-area icon, its balloon and its context menu.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "switching/switch_outcome.h"

// The complete structure, balloon icon included, in the 32-bit layout.
static_assert(sizeof(NOTIFYICONDATAW) == 956, "NOTIFYICONDATAW must be the full 956 bytes");

// Deletes the icon (window, 0) and adds it anew with the current texts; the shell then shows
// the balloon.
void AddTrayIcon(HWND window);
// The same for a new taskbar, but with a balloon only when the hotkey notice needs one: the
// shell sends that message again at every change of the display, in front of the audience.
void AddTrayIconQuietly(HWND window);
// Re-adds the icon with the tooltip in force and a warning balloon that tells what the press
// could not do; a switch that went as usual only removes the presenter's notice of an earlier
// press.
// The presenter's notice goes to a screen without `slideShow`, the window the press switched.
void TellSwitchOutcome(HWND window, SwitchOutcome outcome, HWND slideShow);
void RemoveTrayIcon(HWND window);
// After a choice that went into the presenter's own settings file: the balloon says where.
void TellWhereTheChoiceWent(HWND window);

// A zeroed structure naming the icon (window, 0).
void PrepareTrayIconData(HWND window, NOTIFYICONDATAW* data);
// With szTip and szInfo filled in: adds the icon with its image and callback, and with the
// balloon and its heading when szInfo holds a text.
void AddPreparedTrayIcon(NOTIFYICONDATAW* data);

// An add the shell refused is tried again every 2 s for 2 minutes, on a timer of the main
// window, until one succeeds.
constexpr UINT_PTR kTrayRetryTimer = 1;
constexpr UINT kTrayRetryMs = 2000;
constexpr int kTrayRetryCount = 60;
// The tries left while the timer runs; 0 when no add has failed; kTrayRetriesGivenUp after the
// last try failed, until an add succeeds (a new taskbar's, say).
constexpr int kTrayRetriesGivenUp = -1;
extern int g_trayRetriesLeft;
void StartTrayRetries(HWND window);
void StopTrayRetries(HWND window);
// For WM_TIMER: true when this is the retry timer and the icon is to be added again now; the
// timer stops after the last try.
bool TakeTrayRetry(HWND window, WPARAM timerId);

// The icon's image, loaded at the size the shell draws at the system's scale, and that size
// (0 before the first add); loaded again only when the scale has changed.
extern HICON g_trayIcon;
extern int g_trayIconSize;

// Opens the tray menu at the pointer; returns when it has closed. The foreground goes back where
// it was when nothing took it meanwhile.
void ShowTrayMenu(HWND window);
// The tray icon's callback: the menu opens on the right button's press alone; what waited for
// it to close is then handed to `procedure`.
void OnTrayNotify(HWND window, LPARAM mouseMessage, WNDPROC procedure);
