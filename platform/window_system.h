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
// Asks the window's own thread to show, hide or minimise it, and returns at once: a busy program
// is never waited for.
void ShowWindowAsync(HWND window, int command);
bool IsIconic(HWND window);
// The process the window belongs to; 0 for a window that has gone away.
DWORD WindowProcessId(HWND window);
// False when the system refused: Windows lets only a program the presenter is using, or one
// that has just had a key or a hotkey, choose the foreground, and never the root window.
bool SetForegroundWindow(HWND window);
HWND GetDesktopWindow();
bool GetWindowRect(HWND window, RECT* rect);
// The rectangle the window has when it is not minimised, in screen coordinates.
bool GetRestoredWindowRect(HWND window, RECT* rect);
// Moves and sizes the window and leaves its Z order alone.
void PlaceWindow(HWND window, int x, int y, int width, int height);
void SetWindowAlpha(HWND window, BYTE alpha);
void UpdateWindow(HWND window);
void BringWindowToTop(HWND window);
// Pauses, and meanwhile answers the messages that other threads send to this one, so that no
// other program waits on Veilcast; posted messages stay in the queue.
void Sleep(DWORD milliseconds);
// Milliseconds on a clock that only goes forward; differences are what count.
DWORD Now();
// Puts the system's timer period to 1 ms for the length of a switch, so that pauses end on
// time, and back again. Nothing changes where the system cannot.
void RaiseTimerResolution();
void RestoreTimerResolution();
// A WM_TIMER for the window every `milliseconds`, until it is stopped.
void StartTimer(HWND window, UINT_PTR id, UINT milliseconds);
void StopTimer(HWND window, UINT_PTR id);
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

// Monitors: a projector can be unplugged at any moment, so every answer may already be stale.
// Calls back once for each monitor, in the system's order.
void EnumMonitors(MONITORENUMPROC callback, LPARAM data);
// The monitor's rectangle, work area and flags (MONITORINFOF_PRIMARY); false when it has gone.
bool ReadMonitorInfo(HMONITOR monitor, MONITORINFO* info);
// The monitor's device name ("\\.\DISPLAY2"): it stays with the monitor when the monitors are
// arranged anew. False when the monitor has gone.
bool ReadMonitorDevice(HMONITOR monitor, wchar_t* device, int capacity);
// The monitor that holds most of the rectangle (or of the window); when none holds any of it,
// the nearest one (MONITOR_DEFAULTTONEAREST) or null (MONITOR_DEFAULTTONULL).
HMONITOR MonitorFromRect(const RECT& rect, DWORD flags);
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// Moves and sizes another program's window; it is neither activated nor raised. The request is
// left with the window's own thread: a busy program is never waited for, and the move lands
// once it takes its messages again.
void MoveWindowWithoutActivating(HWND window, int x, int y, int width, int height);
// What the rule for other programs' full-screen windows reads, and what a hidden window's
// record holds.
HWND GetForegroundWindow();
bool IsTopLevelWindow(HWND window);
// The window's extended style bits (WS_EX_*); 0 for a window that has gone away.
DWORD ReadWindowExStyle(HWND window);
// The whole rectangle of the window's monitor (not its work area).
bool GetMonitorRectOf(HWND window, RECT* rect);
// True when the desktop window manager says the window is cloaked (on another virtual desktop,
// or a suspended app's); false where it does not answer.
bool IsWindowCloaked(HWND window);
// True when the shell reports an exclusive Direct3D full-screen program (a game).
bool RunsDirect3DFullScreen();
// The process's creation time (a FILETIME as one number); 0 when it cannot be read.
ULONGLONG ReadProcessStartTime(DWORD processId);

// The tray menu and the keyboard, where the order of events is the point.
// Runs the popup menu at the pointer for `owner` and returns once it has closed; the command
// chosen arrives as WM_COMMAND.
void TrackMenu(HWND owner, HMENU menu);
// Closes any menu this thread has open; its loop then returns.
void CloseMenus();
// Takes out of this thread's queue the key messages typed to it (while the curtain held the
// keyboard), in the order typed; at most `capacity`, the rest left there.
int TakeTypedKeys(MSG* keys, int capacity);
// Hands a typed key to another program's window, as if it had been typed there.
void PostKey(HWND window, const MSG& key);
// The system's DPI, the one the shell draws the notification area at (96 at 100 %), read with
// the thread per-monitor aware for the moment: an unaware thread is told 96 at every scale.
// 0 where it cannot be read.
UINT SystemDpi();
// A property on another program's window: a record of the hidden window that needs no file and
// goes with the window. False when the system refused it (a program with more rights, say).
bool SetWindowProperty(HWND window, const wchar_t* name, HANDLE value);
// Null when the window has no such property.
HANDLE ReadWindowProperty(HWND window, const wchar_t* name);
void RemoveWindowProperty(HWND window, const wchar_t* name);
// The full path of the process's program; false (and an empty buffer) when the process cannot
// be opened or the system cannot tell.
bool ReadProcessImagePath(DWORD processId, wchar_t* buffer, int capacity);
// Other programs' rights. A program with more rights than Veilcast (run as administrator, or at
// a higher integrity level) ignores its hide and show; Windows says so by the program's token,
// or by refusing to let Veilcast read it. True in either case; false for a program with the
// same rights or fewer, for a window that has gone, and where the system has no integrity levels.
bool RunsWithMoreRights(HWND window);

// The program's own queue, where the system posts presses and an installer's close.
// Whether an end waits in the queue: a close, a quit, or the menu's `exitCommand`. Its peeks
// answer the messages other threads have sent meanwhile (Wine does so even when the peek asks
// for posted messages only), so the phase may have moved on when it returns.
bool EndIsQueued(HWND window, WORD exitCommand);

// Where the keyboard goes.
// The shell's desktop (Progman), the window that takes the keyboard when no program has it; null
// where no shell runs (another shell, or Wine's virtual desktop).
HWND GetShellWindow();
// The window that holds the keyboard focus in the thread of `window` (a browser's page, a
// toolkit's child) when it is `window` itself or one of its children; null otherwise.
HWND FocusWithin(HWND window);
// Hides the window and leaves the activation where it is: ShowWindow(SW_HIDE) would hand it to
// whatever window Windows picks next, which may be the hidden slide show's presenter view.
void HideWithoutActivatingAnother(HWND window);

}  // namespace platform
