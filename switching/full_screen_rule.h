// The last rule: another program's window that fills its monitor, taken at the press from the
// foreground (a browser deck in full screen, a video player), when no slide show is known.
#pragma once

#include <windows.h>

// True when the window is a visible, not minimised top-level window without any of the
// caption's style bits or the tool-window style, whose rectangle is its monitor's, and that is
// neither Veilcast's, the desktop's, the shell's, a hung program's ghost nor one of the shell's
// programs' (see IsShellProgramPath), nor on another desktop; never while an exclusive
// Direct3D program (a game) has the screen.
bool IsFullScreenWindow(HWND window);
// The foreground window if it is full screen, else null.
HWND FindFullScreenForeground();
