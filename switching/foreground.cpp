#include "switching/foreground.h"

#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/slide_show.h"

static long long AreaOf(const RECT& rect) {
    long long width = rect.right - rect.left;
    long long height = rect.bottom - rect.top;
    return width > 0 && height > 0 ? width * height : 0;
}

static bool IsAnotherProgramsWindow(HWND window, HWND slideShow) {
    DWORD process = platform::WindowProcessId(window);
    return process != 0 && process != platform::WindowProcessId(slideShow) &&
           process != platform::WindowProcessId(g_mainWindow);
}

bool IsCoveredByAnotherProgram(HWND slideShow) {
    HWND front = platform::GetForegroundWindow();
    if (!platform::IsWindow(front) || front == slideShow) return false;
    if (front == platform::GetDesktopWindow()) return false;
    if (!IsAnotherProgramsWindow(front, slideShow) || !IsShownOnScreen(front)) return false;
    // The shell's desktop stays at the bottom of the Z order, foreground or not; the window
    // that Win + D raises over every other is another one of the shell's.
    if (front == platform::GetShellWindow()) return false;
    DWORD exStyle = platform::ReadWindowExStyle(front);
    if ((exStyle & WS_EX_TOOLWINDOW) != 0) return false;
    bool frontTopMost = (exStyle & WS_EX_TOPMOST) != 0;
    if (frontTopMost && (platform::ReadWindowStyle(front) & WS_POPUP) != 0) return false;
    // A top-most slide show stays above every window that is not.
    if (!frontTopMost && (platform::ReadWindowExStyle(slideShow) & WS_EX_TOPMOST) != 0) {
        return false;
    }
    RECT frontRect = {}, showRect = {}, overlap = {};
    if (!platform::GetWindowRect(front, &frontRect) ||
        !platform::GetWindowRect(slideShow, &showRect)) {
        return false;
    }
    if (!IntersectRect(&overlap, &frontRect, &showRect)) return false;
    return 2 * AreaOf(overlap) >= AreaOf(showRect);
}

void HandKeyboardOnAfterHide(HWND slideShow, HWND before) {
    // The root window is every window's parent and takes no keyboard: Windows refuses it.
    if (platform::IsWindow(before) && before != platform::GetDesktopWindow() &&
        IsShownOnScreen(before) && IsAnotherProgramsWindow(before, slideShow) &&
        platform::SetForegroundWindow(before)) {
        return;
    }
    HWND shell = platform::GetShellWindow();
    if (platform::IsWindow(shell) && platform::SetForegroundWindow(shell)) return;
    // No shell runs (or Windows refused): the keyboard stays with Veilcast's hidden window,
    // whose keys reach nobody. The root window takes no keyboard, and the window Windows picks
    // next in line may be the slide show's presenter view; one it has picked already is left.
    HWND front = platform::GetForegroundWindow();
    if (platform::IsWindow(front) && front != g_mainWindow &&
        platform::WindowProcessId(front) == platform::WindowProcessId(slideShow)) {
        platform::SetForegroundWindow(g_mainWindow);
    }
}
