#include "app/app_state.h"
#include "app/resource.h"
#include "tray/tray.h"

void ShowTrayMenu(HWND window) {
    POINT pointer = {};
    GetCursorPos(&pointer);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(window);
    HMENU menu = LoadMenuW(g_instance, MAKEINTRESOURCEW(IDR_TRAYMENU));
    TrackPopupMenu(GetSubMenu(menu, 0), 0, pointer.x, pointer.y, 0, window, nullptr);
    // Lets the menu close properly the next time it is opened.
    PostMessageW(window, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

void OnTrayNotify(HWND window, LPARAM mouseMessage) {
    if (mouseMessage == WM_RBUTTONDOWN) ShowTrayMenu(window);
}
