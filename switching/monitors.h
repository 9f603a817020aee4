// The slide show and the monitors it can be on.
#pragma once

#include <windows.h>

// A slide show left on a monitor that has since gone (the projector was unplugged while it was
// hidden) would come back where nobody sees it: it is first moved onto the whole of the nearest
// monitor, without being activated. A slide show on any monitor, even partly, and a minimised
// one are left where they are.
// True when it was moved.
bool BringOntoAMonitor(HWND slideShow);
