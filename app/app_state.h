// Process-wide state of the shell: set at start-up, kept for the whole run.
#pragma once

#include <windows.h>

constexpr int kShellTextCapacity = 100;  // title and class name: 99 characters and the zero

extern HINSTANCE g_instance;
extern HWND g_mainWindow;
extern wchar_t g_titleText[kShellTextCapacity];
extern wchar_t g_classNameText[kShellTextCapacity];

// Number the shell broadcasts when the taskbar has been created anew; registered before
// wWinMain runs.
extern const UINT WM_TASKBARCREATED;

constexpr UINT WM_TRAYNOTIFY = WM_USER + 1;   // the tray icon's callback message
constexpr UINT WM_REFRESHTRAY = WM_USER + 2;  // posted by a second start

constexpr int kExitAnotherInstance = 200;

// Whether a switch is running, and the messages that wait for its end (app/deferred_messages).
struct DeferredMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
constexpr int kDeferredCapacity = 16;
extern bool g_switchRunning;
// The window the running switch hides or shows, once it is known; null otherwise.
extern HWND g_switchingWindow;
extern DeferredMessage g_deferredMessages[kDeferredCapacity];
extern int g_deferredCount;
