// Steps that both editions' switches share.
#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "platform/window_system.h"
#include "switching/monitors.h"
#include "switching/slide_show.h"
#include "switching/window_classes.h"

// How often a wait for another program's window looks again.
constexpr DWORD kWaitStepMs = 5;

HWND FindWindowOfEitherClass(const wchar_t* firstChoice, const wchar_t* fallback) {
    HWND window = platform::FindWindowByClass(firstChoice);
    if (!platform::IsWindow(window)) window = platform::FindWindowByClass(fallback);
    return window;
}

// A frame is minimised when the audience can see it and it belongs to the slide show's program;
// another program's are left alone, and so is one on another desktop.
static void MinimiseIfFrameOf(DWORD process, HWND frame, void (*showWindow)(HWND, int)) {
    if (!IsShownOnScreen(frame) || platform::WindowProcessId(frame) != process) return;
    if (platform::IsWindowCloaked(frame)) return;
    showWindow(frame, SW_SHOWMINNOACTIVE);
}

void MinimiseFramesAmong(HWND slideShow, const HWND* frames, int count,
                         void (*showWindow)(HWND, int)) {
    DWORD process = platform::WindowProcessId(slideShow);
    if (process == 0) return;
    for (int i = 0; i < count; ++i) MinimiseIfFrameOf(process, frames[i], showWindow);
}

namespace {

struct FrameSearch {
    DWORD process;
    const wchar_t* frameClass;
    const wchar_t* fallbackClass;
    void (*showWindow)(HWND, int);
};

BOOL CALLBACK MinimiseFrameOfProcess(HWND window, LPARAM data) {
    const FrameSearch& search = *reinterpret_cast<const FrameSearch*>(data);
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    if (lstrcmpW(className, search.frameClass) == 0 ||
        lstrcmpW(className, search.fallbackClass) == 0) {
        MinimiseIfFrameOf(search.process, window, search.showWindow);
    }
    return TRUE;
}

}  // namespace

void MinimiseFramesOfSlideShow(HWND slideShow, const wchar_t* frameClass,
                               const wchar_t* fallbackClass, void (*showWindow)(HWND, int)) {
    // Every deck the program has open has a frame of its own.
    DWORD process = platform::WindowProcessId(slideShow);
    if (process == 0) return;
    FrameSearch search = {process, frameClass, fallbackClass, showWindow};
    platform::EnumTopLevelWindows(MinimiseFrameOfProcess, reinterpret_cast<LPARAM>(&search));
}

bool IsShownOnScreen(HWND window) {
    return platform::IsWindowVisible(window) && !platform::IsIconic(window);
}

bool IsOnAnotherDesktop(HWND window) {
    return platform::IsWindowVisible(window) && platform::IsWindowCloaked(window);
}

static bool WaitForState(HWND window, bool shown, DWORD deadline) {
    for (;;) {
        if (!platform::IsWindow(window)) return false;
        bool reached = shown ? IsShownOnScreen(window) : !platform::IsWindowVisible(window);
        if (reached) return true;
        // A program about to end has asked the slide show back, or does so as it ends: the
        // switch's effect is no longer worth the wait.
        if (EndIsWaiting()) return false;
        LONG left = static_cast<LONG>(deadline - platform::Now());
        if (left <= 0) return false;
        platform::Sleep(left < static_cast<LONG>(kWaitStepMs) ? static_cast<DWORD>(left)
                                                              : kWaitStepMs);
    }
}

bool WaitUntilShown(HWND window, DWORD deadline) { return WaitForState(window, true, deadline); }

bool WaitUntilHidden(HWND window, DWORD deadline) { return WaitForState(window, false, deadline); }

int ShowCommandFor(HWND slideShow) {
    // A minimised slide show comes back at its full size. Neither command activates it: the
    // foreground is given afterwards, once the keys typed meanwhile are taken.
    return platform::IsIconic(slideShow) ? SW_SHOWNOACTIVATE : SW_SHOWNA;
}

void AskShowCommand(HWND window, int command) {
    if (g_noteShowCommand) g_noteShowCommand(window, command);
    platform::ShowWindowAsync(window, command);
}

void ShowSlideShowIfHidden(HWND slideShow) {
    if (!platform::IsWindow(slideShow) || platform::IsWindowVisible(slideShow)) return;
    // A session that ends meanwhile asks it back at once.
    g_switchingWindow = slideShow;
    BringOntoAMonitor(slideShow);
    // Asked without waiting, so that a busy or slow program cannot hold the end of Veilcast; it
    // shows the slide show once it answers again. The foreground follows once it is shown.
    DWORD deadline = platform::Now() + kAnswerTimeoutMs;
    AskShowCommand(slideShow, ShowCommandFor(slideShow));
    if (WaitUntilShown(slideShow, deadline)) platform::SetForegroundWindow(slideShow);
    g_switchingWindow = nullptr;
}

void AskBackAtTheEnd(HWND slideShow) {
    if (!platform::IsWindow(slideShow)) return;
    if (platform::IsWindowVisible(slideShow)) {
        AskShowCommand(slideShow, SW_SHOWNA);
        return;
    }
    ShowSlideShowIfHidden(slideShow);
}
