// A scripted desktop behind the window operations, with a virtual clock. It records every
// call as text such as "ShowWindow(show,0)", naming each window by the name it was given.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fake {

struct Window {
    std::string name;
    std::wstring className;
    std::wstring title;
    RECT rect;
    bool visible;
    bool minimised;
    bool exists;
    // The window goes away just before the first call of this operation on it.
    std::string vanishBefore;
    // Its thread does not answer messages (a program that hangs). Asynchronous show commands
    // wait in `pending` until Answer() wakes it.
    bool hung = false;
    // The window's thread stops answering just before the first call of this operation on it.
    std::string hangsBefore;
    std::vector<int> pending;
    // A hide has no effect on it (an elevated program's window).
    bool refusesHide = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    // The windows added belong to one program (process 1000, started at 5000) unless a test
    // says otherwise; the main window's process is Veilcast's.
    DWORD processId = 1000;
    ULONGLONG processStarted = 5000;
    // The desktop window manager reports it cloaked.
    bool cloaked = false;
    // False for a child window that a test hands out as the foreground.
    bool topLevel = true;
    // As Windows orders it: an asynchronous show command is posted, and the window's program
    // carries it out when it next takes a posted message: at the next pause of Veilcast's, after
    // any message sent to it meanwhile, and `takesMs` after it was posted (a slow program).
    double takesMs = 0;
    std::vector<double> pendingSince;
    // The keys that reached it, as "message,key".
    std::vector<std::string> keys;
    // Its process cannot be opened (a protected process, or one the system keeps from
    // Veilcast): neither its creation time nor its program's path can be read.
    bool processOpens = true;
    // The full path of its process's program.
    std::wstring imagePath = L"C:\\Program Files\\Program\\program.exe";
    // The properties set on it (SetPropW), by name, in the order set.
    std::vector<std::pair<std::wstring, HANDLE>> properties;
    // SetPropW fails on it, as for a window of a program with more rights (UIPI).
    bool refusesProperties = false;
    // Its program runs with more rights than Veilcast (elevated, or at a higher integrity
    // level): Windows carries out none of Veilcast's show commands or moves on it.
    bool moreRights = false;
    // Its process cannot be opened to read its rights (Windows refuses for more rights).
    bool processRefused = false;
    // A move asked while its thread did not answer, carried out when it answers again.
    bool movePending = false;
    RECT pendingRect = {};
    // The child window that holds the keyboard focus in its thread while it is active (a
    // browser's page), else none: keys typed to it go there.
    HWND focus = nullptr;
};

// A monitor of the scripted desktop; its handle is MonitorHandle(its index).
struct Monitor {
    RECT rect;
    RECT work;
    bool primary;
    // Its device name; without one, "\\.\DISPLAY" and its place in the list, counted from 1.
    const wchar_t* device;
};

// Forgets all windows, calls, hotkeys and time. The main window and the desktop are there, on
// one primary monitor of 1024 x 768 whose work area leaves 40 pixels for the taskbar.
void Reset();
// A top-level window; each new one is listed after those added before it.
HWND AddWindow(const std::string& name, const std::wstring& className,
               const std::wstring& title = L"", bool visible = true,
               RECT rect = RECT{100, 50, 900, 650});
Window& At(HWND window);
HWND MainWindow();
HWND Desktop();

// Every call, in order.
const std::vector<std::string>& Calls();
// Only the calls that change something on the desktop or the clock (no lookups or reads).
std::vector<std::string> Actions();
void ClearCalls();
DWORD Now();
// The combinations registered on the main window, as "modifiers,key"; the no-repeat flag is
// left out here (the calls show it).
const std::vector<std::string>& Hotkeys();
// From now on RegisterHotKey fails, as for a combination another program holds (or succeeds
// again).
void RefuseHotkeys(bool refuse);
// From now on RegisterHotKey fails whenever it has the no-repeat flag, as before Windows 7.
void RefuseNoRepeat(bool refuse);
// Whether the program runs elevated (no by default).
void SetElevated(bool elevated);
// Whether the system has per-thread DPI awareness (yes by default), and the thread's context:
// "unaware" at first, "per-monitor-v2" while the program has it set.
void SetThreadDpiAvailable(bool available);
const std::string& ThreadDpi();
// From now on Sleep wakes only on the system's timer tick, a multiple of `tickMs` (0: exactly).
void SetSleepTick(double tickMs);
// The hung window's thread answers again and carries out the show commands that waited.
void Answer(HWND window);
// Runs `action` once, right after the call recorded as exactly `call` (a message sent to the
// program while it waits there, say).
void WhenCalled(const std::string& call, std::function<void()> action);
// The monitors from now on, in the system's order (none: every monitor has gone).
void SetMonitors(const std::vector<Monitor>& monitors);
HMONITOR MonitorHandle(size_t index);
// The foreground window (null at first); SetForegroundWindow changes it too.
void SetForeground(HWND window);
HWND Foreground();
// The one monitor's rectangle (0,0 1024x768 at first).
void SetMonitorRect(RECT rect);
// Whether the shell reports an exclusive Direct3D full-screen program (no at first).
void SetDirect3DFullScreen(bool running);
// Adds a call of another double to the log, so that the order across both can be checked.
void Record(const std::string& call);
// The system's DPI from now on (96, 100 %, at first).
void SetSystemDpi(UINT dpi);

// Who may set the foreground, as Windows documents it for SetForegroundWindow: the foreground
// process, the one that received the last input (a hotkey's receiver among them), one that the
// foreground process allowed (AllowSetForegroundWindow), or any while there is no foreground;
// never while a menu is active, never against a lock by the foreground process
// (LockSetForegroundWindow), and never the root desktop window. Veilcast is process 1 and has had
// the last input (its hotkey) at first.
void GiveLastInputTo(DWORD processId);
void AllowSetForeground(DWORD processId);
void LockForeground(bool locked);
// The shell's desktop window (Progman, of the shell's process 3), listed below every other;
// GetShellWindow gives it. None at first, as in Wine's virtual desktop.
HWND AddShellWindow();
// Win + D on current Windows: the shell raises a full-screen window of its own (a WorkerW) above
// every other and gives it the foreground; the windows behind stay visible and not minimised.
HWND PressShowDesktop();

// A real window of the test's (whose procedure runs) takes the main window's place and name.
void AdoptMainWindow(HWND real);
// Called after each call at which Veilcast waits and lets sent messages in (a pause, a question
// to another program, a cross-thread show command, the menu's loop), with the call's text.
void OnEveryWait(std::function<void(const std::string&)> observer);
// Called after every call is recorded (before its hooks), with the call's text.
void OnEveryCall(std::function<void(const std::string&)> observer);
// A key typed now goes to the foreground window: to Veilcast's queue when its main window has
// the foreground, else straight to that window (to its focused child when it has one); an open
// menu takes it for itself. Its process has had the last input then. Keys still queued for
// Veilcast are lost when the foreground leaves it, as for any thread that loses the focus.
void TypeKey(UINT message, WPARAM key);
// Keys typed to Veilcast and not yet taken out of its queue.
size_t KeysWaitingForVeilcast();
// Every program carries out what it was posted, as it does once Veilcast is gone.
void RunEveryProgram();
// Veilcast's message loop takes what waits for it while no switch runs: the shows of the watched
// window are told now (they are told at every wait of a switch too).
void TakeMessages();
// The window's own program carries out the show command at once, whatever Veilcast asked of it
// (a player going to its tray, or coming back from it); one that does not answer does nothing.
// True when it went from hidden to visible, which Windows tells a watcher of the window.
bool ShowByItsProgram(HWND window, int command);
// The window watched for shows, or null.
HWND Watched();
// Whether a tray menu is open now: TrackMenu runs the hooks of its call while it is open, and
// returns once they are done or CloseMenus was called.
bool MenuOpen();
// Moves the virtual clock on, for another double that waits (another copy's mutex, say).
void AdvanceClock(DWORD milliseconds);

// The window's property of that name, or null.
HANDLE Property(HWND window, const std::wstring& name);

}  // namespace fake
