// Where the presenter's notice goes: on the presenter's own screen, not the projector's.
#pragma once

#include <windows.h>

struct NoticeMonitor {
    HMONITOR handle;
    RECT work;  // the work area: the monitor less the taskbar
    bool primary;
};

// The index of a monitor that does not hold the slide show, the primary one first; when every
// monitor holds it (one monitor, or a slide show on all of them), the slide show's own. A null
// slide-show monitor (no slide show) holds nothing. `count` is at least 1.
size_t ChooseNoticeMonitor(const NoticeMonitor* monitors, size_t count, HMONITOR slideShowMonitor);

// The notice's top-left corner: its bottom right `margin` pixels inside the work area's.
POINT NoticeCorner(const RECT& work, SIZE notice, int margin);
