// The few window operations that switching the slide show and registering the hotkey rely on.
// The program links window_system_win32.cpp, which forwards each one to the system; the tests
// link a scripted desktop with a virtual clock instead.
#pragma once

#include <windows.h>

namespace platform {

HWND FindWindowByClass(const wchar_t* className);
void EnumTopLevelWindows(WNDENUMPROC callback, LPARAM data);
void ReadClassName(HWND window, wchar_t* buffer, int capacity);
void ReadWindowTitle(HWND window, wchar_t* buffer, int capacity);
// The window's style bits (WS_*); 0 for a window that has gone away.
DWORD ReadWindowStyle(HWND window);
bool IsWindow(HWND window);
bool IsWindowVisible(HWND window);
void ShowWindow(HWND window, int command);
void SetForegroundWindow(HWND window);
HWND GetDesktopWindow();
bool GetWindowRect(HWND window, RECT* rect);
// Moves and sizes the window and leaves its Z order alone.
void PlaceWindow(HWND window, int x, int y, int width, int height);
void SetWindowAlpha(HWND window, BYTE alpha);
void UpdateWindow(HWND window);
void BringWindowToTop(HWND window);
void Sleep(DWORD milliseconds);
bool RegisterHotKey(HWND window, int id, UINT modifiers, UINT virtualKey);
void UnregisterHotKey(HWND window, int id);

// Whether the window's thread answers a message in time; a program that has stopped answering
// is not waited for.
bool AnswersWithin(HWND window, UINT timeoutMs);
// Puts a top-most window above every other top-most one without activating it.
void RaiseWithoutActivating(HWND window);

// Whether the program runs elevated (as administrator); false where the system cannot tell.
bool RunsElevated();
// Lets the message reach the window from less privileged programs. False where the system has
// no message filter (before Vista).
bool AllowMessageThroughFilter(HWND window, UINT message);

// Makes the thread per-monitor DPI aware (v2) and returns its previous context, or null where
// the system has no per-thread DPI awareness; nothing is changed then.
DPI_AWARENESS_CONTEXT EnterPerMonitorDpiAwareness();
// Puts back what EnterPerMonitorDpiAwareness returned; a null context changes nothing.
void RestoreDpiAwareness(DPI_AWARENESS_CONTEXT previous);

// What the rule for other programs' full-screen windows reads, and what a hidden window's
// record holds.
HWND GetForegroundWindow();
bool IsTopLevelWindow(HWND window);
bool IsWindowMinimised(HWND window);
// The window's extended style bits (WS_EX_*); 0 for a window that has gone away.
DWORD ReadWindowExStyle(HWND window);
// The whole rectangle of the window's monitor (not its work area).
bool GetMonitorRectOf(HWND window, RECT* rect);
// True when the desktop window manager says the window is cloaked (on another virtual desktop,
// or a suspended app's); false where it does not answer.
bool IsWindowCloaked(HWND window);
// True when the shell reports an exclusive Direct3D full-screen program (a game).
bool RunsDirect3DFullScreen();
// The id of the process that owns the window; 0 for a window that has gone away.
DWORD ReadWindowProcessId(HWND window);
// The process's creation time (a FILETIME as one number); 0 when it cannot be read.
ULONGLONG ReadProcessStartTime(DWORD processId);

}  // namespace platform
