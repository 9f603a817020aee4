// What the single-instance guard needs from the system, apart so that tests can script another
// copy and record the order of the calls.
#pragma once

#include <windows.h>

namespace platform {

// Creates the named mutex and keeps it for the life of the process. False when another process
// has it already (or holds one this process may not open, as an elevated copy's); true when this
// process is the first, and where the system could not make one at all.
bool TakeNamedMutex(const wchar_t* name);
void PostToWindow(HWND window, UINT message);

}  // namespace platform
