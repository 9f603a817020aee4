#include "app/single_instance.h"

#include "app/app_state.h"
#include "platform/single_instance.h"
#include "platform/window_system.h"

static const DWORD kLookAgainMs = 20;

bool TakeSingleInstance(const wchar_t* className) {
    // The mutex first: two starts a few milliseconds apart would both look for a window that
    // neither has made yet.
    bool first = platform::TakeNamedMutex(kSingleInstanceMutex);
    HWND running = platform::FindWindowByClass(className);
    // The copy that took the mutex just before may still be creating its window.
    for (DWORD waited = 0; !first && !platform::IsWindow(running) && waited < kOtherWindowWaitMs;
         waited += kLookAgainMs) {
        platform::Sleep(kLookAgainMs);
        running = platform::FindWindowByClass(className);
    }
    // Veilcast Basic keeps no mutex, but its window has the same class.
    if (!platform::IsWindow(running)) return first;
    platform::PostToWindow(running, WM_REFRESHTRAY);
    return false;
}
