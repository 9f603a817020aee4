// Another copy of the program, as far as the single-instance guard can see it: whether it has
// taken the mutex, when it lets go of it, and the properties on its window. The calls are
// recorded in the scripted desktop's log.
#pragma once

#include <windows.h>

namespace fake {

void SetMutexTakenByAnotherCopy(bool taken);
// The other copy's process ends at this time on the virtual clock, and its mutex comes free;
// never by default.
void SetOtherCopyEndsAt(DWORD time);
// Puts the property on a window of the scripted desktop, as its own program would.
void SetWindowProperty(HWND window, const wchar_t* name);
// Forgets the mutex's owner, its end and every property.
void ResetOtherCopy();

}  // namespace fake
