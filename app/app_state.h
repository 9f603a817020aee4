// Process-wide state of the shell: set at start-up, kept for the whole run.
#pragma once

#include <windows.h>

#include "app/switch_phase.h"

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

// The phase the program is in, and the messages that wait for its end (app/deferred_messages).
struct DeferredMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
constexpr int kDeferredCapacity = 16;
extern SwitchPhase g_switchPhase;
// The window the running switch (or the program's end) hides or shows, once it is known; null
// otherwise. A session's end asks it back.
extern HWND g_switchingWindow;
// Asks back whatever the program hid, for an end that comes before the switch knows its window
// (its lookup reads other programs' windows, which lets sent messages in). Null: nothing to do.
extern void (*g_askBackWhatIsHidden)();
// Told of each show command asked of another program's window, once a window's shows are watched.
// Null: nobody listens.
extern void (*g_noteShowCommand)(HWND window, int command);
extern DeferredMessage g_deferredMessages[kDeferredCapacity];
extern int g_deferredCount;
