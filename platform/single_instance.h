// What the single-instance guard needs from the system, apart so that tests can script another
// copy and record the order of the calls.
#pragma once

#include <windows.h>

namespace platform {

// Creates the named mutex, owned by this thread, and keeps it for the life of the process. False
// when another process has it already (or holds one this process may not open, as an elevated
// copy's); true when this process is the first, and where the system could not make one at all.
bool TakeNamedMutex(const wchar_t* name);
// Waits up to `timeoutMs` for the process that holds the named mutex to end (or let go of it),
// and then keeps it as TakeNamedMutex does. True when this thread holds it now, or when there was
// none left to wait for; false after `timeoutMs` otherwise.
bool WaitForNamedMutex(const wchar_t* name, DWORD timeoutMs);
// False when the message could not be posted: the window has gone.
bool PostToWindow(HWND window, UINT message);
// Whether the window, perhaps another process's, carries the property (SetPropW).
bool WindowHasProperty(HWND window, const wchar_t* name);

}  // namespace platform
