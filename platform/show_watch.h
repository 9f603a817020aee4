// Who shows a hidden window, as Windows tells a watcher of it.
#pragma once

#include <windows.h>

namespace platform {

// Windows tells a watcher each time the window goes from hidden to visible (EVENT_OBJECT_SHOW,
// out of context), whoever showed it: later, from this thread's next message retrieval. One
// window is watched at a time; a new watch replaces the last, and what was shown before it is
// never told, even when it arrives afterwards. False where the system cannot watch (nothing is
// told then).
bool WatchShows(HWND window, void (*shown)());
void StopWatchingShows();

}  // namespace platform
