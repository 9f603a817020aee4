#pragma once

#include <windows.h>

// Runs until WM_QUIT and returns its wParam, the exit code. A quit posted from outside ends the
// loop with the main window still there: it is destroyed then, so that its WM_DESTROY shows a
// hidden slide show and removes the icon however the program ends.
int RunMessageLoop(HWND mainWindow);
