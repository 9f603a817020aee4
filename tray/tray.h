// The notification-area icon, its balloon and its context menu.
#pragma once

#include <windows.h>
#include <shellapi.h>

// The complete structure, balloon icon included, in the 32-bit layout.
static_assert(sizeof(NOTIFYICONDATAW) == 956, "NOTIFYICONDATAW must be the full 956 bytes");

// Deletes the icon (window, 0) and adds it anew with the current texts; the shell then shows
// the balloon.
void AddTrayIcon(HWND window);
void RemoveTrayIcon(HWND window);

// A zeroed structure naming the icon (window, 0).
void PrepareTrayIconData(HWND window, NOTIFYICONDATAW* data);
// With szTip and szInfo filled in: adds the icon with its image, callback, balloon heading
// and flags.
void AddPreparedTrayIcon(NOTIFYICONDATAW* data);

// Opens the tray menu at the pointer; returns when it has closed.
void ShowTrayMenu(HWND window);
// The tray icon's callback: the menu opens on the right button's press alone.
void OnTrayNotify(HWND window, LPARAM mouseMessage);
