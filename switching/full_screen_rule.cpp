#include "switching/full_screen_rule.h"

#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/shell_programs.h"
#include "switching/slide_show.h"
#include "switching/window_classes.h"

// The desktop's and the taskbars' windows: a full-screen desktop must never be hidden. "Ghost"
// is the window the system puts in place of a hung program's: it goes when the program wakes,
// and the program's own window would be left hidden behind the record.
static const wchar_t* const kShellClasses[] = {L"Progman", L"WorkerW", L"Shell_TrayWnd",
                                               L"Shell_SecondaryTrayWnd", L"Ghost"};

static bool IsShellWindow(HWND window) {
    if (window == platform::GetDesktopWindow()) return true;
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    for (const wchar_t* shellClass : kShellClasses) {
        if (lstrcmpW(className, shellClass) == 0) return true;
    }
    return false;
}

static bool FillsItsMonitor(HWND window) {
    RECT rect = {}, monitor = {};
    if (!platform::GetWindowRect(window, &rect) || !platform::GetMonitorRectOf(window, &monitor)) {
        return false;
    }
    return EqualRect(&rect, &monitor) != FALSE;
}

// The Start menu, search, Task View and the lock screen have windows of classes that other
// programs use too: their programs tell them apart.
static bool RunsInAShellProgram(HWND window) {
    wchar_t path[MAX_PATH];
    if (!platform::ReadProcessImagePath(platform::WindowProcessId(window), path, MAX_PATH)) {
        return false;
    }
    return IsShellProgramPath(path);
}

static bool IsVeilcastWindow(HWND window) {
    return platform::WindowProcessId(window) == platform::WindowProcessId(g_mainWindow);
}

bool IsFullScreenWindow(HWND window) {
    // The cheap reads of the window's own state first; the shell's questions last.
    if (!window || !platform::IsWindow(window) || !platform::IsTopLevelWindow(window)) return false;
    if (!IsShownOnScreen(window)) return false;
    // A maximised window keeps its caption; a full-screen one has none of it.
    if ((platform::ReadWindowStyle(window) & WS_CAPTION) != 0) return false;
    // Palettes and floating toolbars.
    if ((platform::ReadWindowExStyle(window) & WS_EX_TOOLWINDOW) != 0) return false;
    if (!FillsItsMonitor(window)) return false;
    if (IsVeilcastWindow(window) || IsShellWindow(window)) return false;
    if (IsOnAnotherDesktop(window) || RunsInAShellProgram(window)) return false;
    // A game that owns the screen leaves no room for a curtain.
    return !platform::RunsDirect3DFullScreen();
}

HWND FindFullScreenForeground() {
    HWND window = platform::GetForegroundWindow();
    return IsFullScreenWindow(window) ? window : nullptr;
}
