#include "switching/monitors.h"

#include "platform/window_system.h"

// The question before the move, and the time an answering program then has to carry it out
// before the curtain is placed on the slide show's new rectangle (as long as a show has).
constexpr UINT kAnswersBeforeMoveMs = 100;
constexpr DWORD kMovedWithinMs = 500;
constexpr DWORD kMoveWaitStepMs = 5;

namespace {

constexpr int kDeviceCapacity = 32;  // CCHDEVICENAME

// The slide show last hidden and the monitor it covered exactly then, if it covered one.
struct CoveredMonitor {
    HWND slideShow;
    RECT monitor;
};

// The monitor the slide show last hidden lay on (most of it), known by its device name and
// size, and where the slide show stood on it: the projector is found again wherever it is
// placed meanwhile.
struct MonitorOfTheHidden {
    HWND slideShow;
    wchar_t device[kDeviceCapacity];
    RECT monitor;
    RECT slideShowRect;
};

MonitorOfTheHidden g_monitorOfTheHidden = {};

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

struct DeviceSearch {
    const wchar_t* device;
    HMONITOR found;
};

BOOL CALLBACK FindDevice(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    DeviceSearch& search = *reinterpret_cast<DeviceSearch*>(data);
    wchar_t device[kDeviceCapacity];
    if (!platform::ReadMonitorDevice(monitor, device, kDeviceCapacity)) return TRUE;
    if (lstrcmpiW(device, search.device) != 0) return TRUE;
    search.found = monitor;
    return FALSE;
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// Where the slide show goes when the monitor it was hidden on is still there but stands
// elsewhere now (the projector put on the laptop's other side): the same place on it. False
// when that monitor has gone, stands where it stood, is another one now (another size), or the
// slide show lies on it already.
bool OnItsMovedMonitor(HWND slideShow, const RECT& rect, RECT* target) {
    const MonitorOfTheHidden& noted = g_monitorOfTheHidden;
    if (noted.slideShow != slideShow || noted.device[0] == L'\0') return false;
    DeviceSearch search = {noted.device, nullptr};
    platform::EnumMonitors(FindDevice, reinterpret_cast<LPARAM>(&search));
    MONITORINFO now;
    if (!search.found || !platform::ReadMonitorInfo(search.found, &now)) return false;
    const RECT& monitor = now.rcMonitor;
    if (Width(monitor) != Width(noted.monitor) || Height(monitor) != Height(noted.monitor)) {
        return false;
    }
    if (monitor.left == noted.monitor.left && monitor.top == noted.monitor.top) return false;
    if (platform::MonitorFromRect(rect, MONITOR_DEFAULTTONULL) == search.found) return false;
    LONG dx = monitor.left - noted.monitor.left;
    LONG dy = monitor.top - noted.monitor.top;
    *target = RECT{noted.slideShowRect.left + dx, noted.slideShowRect.top + dy,
                   noted.slideShowRect.right + dx, noted.slideShowRect.bottom + dy};
    return true;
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

// A program that does not answer (busy at Exit, say) still gets the move: it lands before the
// show that follows it, whenever the program wakes. Only one that answers is given the time to
// carry it out, so that the curtain is placed on its new rectangle.
void MoveOnto(HWND slideShow, const RECT& target) {
    bool answers = platform::AnswersWithin(slideShow, kAnswersBeforeMoveMs);
    platform::MoveWindowWithoutActivating(slideShow, target.left, target.top,
                                          target.right - target.left, target.bottom - target.top);
    if (answers) WaitUntilPlaced(slideShow, target);
}

}  // namespace

void NoteCoveredMonitor(HWND slideShow) {
    // Read in the thread's own DPI context, as BringOntoAMonitor first compares them.
    g_covered = CoveredMonitor{};
    g_monitorOfTheHidden = MonitorOfTheHidden{};
    RECT rect, monitor;
    if (platform::GetWindowRect(slideShow, &rect) &&
        MonitorHolding(rect, MONITOR_DEFAULTTONULL, &monitor) && SameRect(rect, monitor)) {
        g_covered = CoveredMonitor{slideShow, monitor};
    }
    MonitorOfTheHidden noted = {slideShow, L"", {}, {}};
    HMONITOR holding = nullptr;
    if (platform::GetWindowRect(slideShow, &noted.slideShowRect)) {
        holding = platform::MonitorFromRect(noted.slideShowRect, MONITOR_DEFAULTTONULL);
    }
    MONITORINFO info;
    if (holding && platform::ReadMonitorInfo(holding, &info) &&
        platform::ReadMonitorDevice(holding, noted.device, kDeviceCapacity)) {
        noted.monitor = info.rcMonitor;
        g_monitorOfTheHidden = noted;
    }
}

bool BringOntoAMonitor(HWND slideShow) {
    RECT rect = {};
    if (!platform::GetWindowRect(slideShow, &rect) || platform::IsIconic(slideShow)) return false;
    RECT target;
    // Noted, found and moved in the thread's own context, as one rectangle.
    if (OnItsMovedMonitor(slideShow, rect, &target)) {
        MoveOnto(slideShow, target);
        return true;
    }
    if (!NeedsMove(slideShow, rect)) return false;
    // Read again and moved in physical pixels, as the curtain is placed: it then covers exactly
    // the monitor the slide show lands on, whatever that monitor's scale.
    DPI_AWARENESS_CONTEXT previousDpi = platform::EnterPerMonitorDpiAwareness();
    bool moved = platform::GetWindowRect(slideShow, &rect) &&
                 (MonitorHolding(rect, MONITOR_DEFAULTTONULL, &target) ||
                  MonitorHolding(rect, MONITOR_DEFAULTTONEAREST, &target)) &&
                 !SameRect(rect, target);
    if (moved) MoveOnto(slideShow, target);
    platform::RestoreDpiAwareness(previousDpi);
    return moved;
}
