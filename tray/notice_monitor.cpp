#include "tray/notice_monitor.h"

size_t ChooseNoticeMonitor(const NoticeMonitor* monitors, size_t count, HMONITOR slideShowMonitor) {
    size_t other = count;
    size_t own = 0;
    for (size_t i = 0; i < count; ++i) {
        if (monitors[i].handle == slideShowMonitor) {
            own = i;
        } else if (monitors[i].primary) {
            return i;
        } else if (other == count) {
            other = i;
        }
    }
    return other < count ? other : own;
}

POINT NoticeCorner(const RECT& work, SIZE notice, int margin) {
    POINT corner = {work.right - margin - notice.cx, work.bottom - margin - notice.cy};
    return corner;
}
