#include "app/single_instance.h"

#include "app/app_state.h"
#include "platform/single_instance.h"
#include "platform/window_system.h"

static const DWORD kLookAgainMs = 20;

static bool IsRunningCopy(HWND window) {
    return platform::IsWindow(window) && !platform::WindowHasProperty(window, kEndingProperty);
}

// A copy asked to show its icon could still have been about to end.
static bool StaysRunning(HWND window) {
    for (DWORD watched = 0; watched < kRefreshSettleMs; watched += kLookAgainMs) {
        platform::Sleep(kLookAgainMs);
        if (!IsRunningCopy(window)) return false;
    }
    return true;
}

bool TakeSingleInstance(const wchar_t* className) {
    // The mutex first: two starts a few milliseconds apart would both look for a window that
    // neither has made yet.
    bool first = platform::TakeNamedMutex(kSingleInstanceMutex);
    HWND other = platform::FindWindowByClass(className);
    // The copy that took the mutex just before may still be creating its window, or may have
    // ended already and let go of the mutex.
    for (DWORD waited = 0; !first && !platform::IsWindow(other) && waited < kOtherWindowWaitMs;
         waited += kLookAgainMs) {
        if (platform::WaitForNamedMutex(kSingleInstanceMutex, kLookAgainMs)) return true;
        other = platform::FindWindowByClass(className);
    }
    // Veilcast Basic keeps no mutex, but its window has the same class.
    if (!platform::IsWindow(other)) return first;
    if (IsRunningCopy(other) && platform::PostToWindow(other, WM_REFRESHTRAY) &&
        StaysRunning(other)) {
        return false;
    }
    // The other copy is ending, or has just gone: its mutex comes free when its process ends.
    return first || platform::WaitForNamedMutex(kSingleInstanceMutex, kEndingCopyWaitMs);
}
