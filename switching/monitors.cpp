#include "switching/monitors.h"

#include "platform/window_system.h"

bool BringOntoAMonitor(HWND slideShow) {
    RECT rect = {};
    if (!platform::GetWindowRect(slideShow, &rect) || platform::IsIconic(slideShow)) return false;
    if (platform::MonitorFromRect(rect, MONITOR_DEFAULTTONULL)) return false;
    // Read again and moved in physical pixels, as the curtain is placed: it then covers exactly
    // the monitor the slide show lands on, whatever that monitor's scale.
    DPI_AWARENESS_CONTEXT previousDpi = platform::EnterPerMonitorDpiAwareness();
    MONITORINFO monitor;
    bool moved = false;
    if (platform::GetWindowRect(slideShow, &rect) &&
        platform::ReadMonitorInfo(platform::MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST),
                                  &monitor)) {
        const RECT& target = monitor.rcMonitor;
        platform::MoveWindowWithoutActivating(slideShow, target.left, target.top,
                                              target.right - target.left,
                                              target.bottom - target.top);
        moved = true;
    }
    platform::RestoreDpiAwareness(previousDpi);
    return moved;
}
