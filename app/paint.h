#pragma once

#include <windows.h>

// The main windows draw nothing of their own: the class background is their whole look.
void PaintNothing(HWND window);
