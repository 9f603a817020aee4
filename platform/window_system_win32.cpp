#include "platform/window_system.h"

namespace platform {

HWND FindWindowByClass(const wchar_t* className) { return ::FindWindowW(className, nullptr); }

void EnumTopLevelWindows(WNDENUMPROC callback, LPARAM data) { ::EnumWindows(callback, data); }

void ReadClassName(HWND window, wchar_t* buffer, int capacity) {
    buffer[0] = L'\0';  // a failed read leaves an empty name, never stale text
    ::GetClassNameW(window, buffer, capacity);
}

void ReadWindowTitle(HWND window, wchar_t* buffer, int capacity) {
    buffer[0] = L'\0';
    ::GetWindowTextW(window, buffer, capacity);
}

bool IsWindow(HWND window) { return ::IsWindow(window) != FALSE; }

bool IsWindowVisible(HWND window) { return ::IsWindowVisible(window) != FALSE; }

void ShowWindow(HWND window, int command) { ::ShowWindow(window, command); }

void SetForegroundWindow(HWND window) { ::SetForegroundWindow(window); }

HWND GetDesktopWindow() { return ::GetDesktopWindow(); }

bool GetWindowRect(HWND window, RECT* rect) { return ::GetWindowRect(window, rect) != FALSE; }

void PlaceWindow(HWND window, int x, int y, int width, int height) {
    ::SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}

void SetWindowAlpha(HWND window, BYTE alpha) {
    ::SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

void UpdateWindow(HWND window) { ::UpdateWindow(window); }

void BringWindowToTop(HWND window) { ::BringWindowToTop(window); }

void Sleep(DWORD milliseconds) { ::Sleep(milliseconds); }

bool RegisterHotKey(HWND window, int id, UINT modifiers, UINT virtualKey) {
    return ::RegisterHotKey(window, id, modifiers, virtualKey) != FALSE;
}

void UnregisterHotKey(HWND window, int id) { ::UnregisterHotKey(window, id); }

}  // namespace platform
