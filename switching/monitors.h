// The slide show and the monitors it can be on.
#pragma once

#include <windows.h>

// Before a hide: notes the monitor the slide show lies on (its device name, its rectangle) and
// whether the slide show covers it exactly, for the show that brings it back. Only the last
// hidden slide show is kept.
void NoteCoveredMonitor(HWND slideShow);

// Before a show, so that the slide show comes back where the audience sees it, without being
// activated and without waiting on its program: the move is left with the program's thread,
// and only a program that has answered is given a moment to carry it out.
// - one whose monitor (the same device, the same size) now stands elsewhere (the projector put
//   on the laptop's other side) goes to the same place on it;
// - a slide show left on a monitor that has since gone (the projector was unplugged while it
//   was hidden) is moved onto the whole of the nearest monitor;
// - one that covered a monitor exactly when it was hidden, and now lies on the monitor at the
//   same place without covering it (the projector changed its mode), is fitted to it.
// Any other slide show on a monitor, even partly, and a minimised one are left where they are:
// a window that covered no monitor is never resized.
// True when it was moved.
bool BringOntoAMonitor(HWND slideShow);
