#include "switching/monitors.h"

#include "platform/window_system.h"

// The question before the move, and the time an answering program then has to carry it out
// before the curtain is placed on the slide show's new rectangle (as long as a show has).
constexpr UINT kAnswersBeforeMoveMs = 100;
constexpr DWORD kMovedWithinMs = 500;
constexpr DWORD kMoveWaitStepMs = 5;

namespace {

// The slide show last hidden and the monitor it covered exactly then, if it covered one.
struct CoveredMonitor {
    HWND slideShow;
    RECT monitor;
};

CoveredMonitor g_covered = {};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The rectangle of the monitor that holds most of `rect`; false when none holds any of it.
bool MonitorHolding(const RECT& rect, DWORD flags, RECT* monitorRect) {
    MONITORINFO monitor;
    if (!platform::ReadMonitorInfo(platform::MonitorFromRect(rect, flags), &monitor)) return false;
    *monitorRect = monitor.rcMonitor;
    return true;
}

// Whether the slide show at `rect` is to be moved: it lies on no monitor, or on the monitor it
// covered when it was hidden without covering it now.
bool NeedsMove(HWND slideShow, const RECT& rect) {
    RECT monitor;
    if (!MonitorHolding(rect, MONITOR_DEFAULTTONULL, &monitor)) return true;
    if (g_covered.slideShow != slideShow || SameRect(rect, monitor)) return false;
    // The monitor is known by its place on the desktop: a new mode keeps the top left corner.
    return monitor.left == g_covered.monitor.left && monitor.top == g_covered.monitor.top;
}

// The move is carried out by the slide show's own thread; the curtain is placed on its result.
void WaitUntilPlaced(HWND slideShow, const RECT& target) {
    DWORD start = platform::Now();
    RECT rect;
    while (platform::GetWindowRect(slideShow, &rect) && !SameRect(rect, target) &&
           platform::Now() - start < kMovedWithinMs) {
        platform::Sleep(kMoveWaitStepMs);
    }
}

}  // namespace

void NoteCoveredMonitor(HWND slideShow) {
    // Read in the thread's own DPI context, as BringOntoAMonitor first compares them.
    g_covered = CoveredMonitor{};
    RECT rect, monitor;
    if (platform::GetWindowRect(slideShow, &rect) &&
        MonitorHolding(rect, MONITOR_DEFAULTTONULL, &monitor) && SameRect(rect, monitor)) {
        g_covered = CoveredMonitor{slideShow, monitor};
    }
}

bool BringOntoAMonitor(HWND slideShow) {
    RECT rect = {};
    if (!platform::GetWindowRect(slideShow, &rect) || platform::IsIconic(slideShow)) return false;
    if (!NeedsMove(slideShow, rect)) return false;
    // Read again and moved in physical pixels, as the curtain is placed: it then covers exactly
    // the monitor the slide show lands on, whatever that monitor's scale.
    DPI_AWARENESS_CONTEXT previousDpi = platform::EnterPerMonitorDpiAwareness();
    RECT target;
    bool moved = platform::GetWindowRect(slideShow, &rect) &&
                 (MonitorHolding(rect, MONITOR_DEFAULTTONULL, &target) ||
                  MonitorHolding(rect, MONITOR_DEFAULTTONEAREST, &target)) &&
                 !SameRect(rect, target);
    if (moved) {
        // A program that does not answer (busy at Exit, say) still gets the move: it lands
        // before the show that follows it, whenever the program wakes. Only one that answers is
        // given the time to carry it out, so that the curtain is placed on its new rectangle.
        bool answers = platform::AnswersWithin(slideShow, kAnswersBeforeMoveMs);
        platform::MoveWindowWithoutActivating(slideShow, target.left, target.top,
                                              target.right - target.left,
                                              target.bottom - target.top);
        if (answers) WaitUntilPlaced(slideShow, target);
    }
    platform::RestoreDpiAwareness(previousDpi);
    return moved;
}
