#include "platform/show_watch.h"

namespace platform {

static HWINEVENTHOOK g_showHook = nullptr;
static HWND g_watchedWindow = nullptr;
static void (*g_onShown)() = nullptr;

static void CALLBACK OnObjectShown(HWINEVENTHOOK hook, DWORD, HWND window, LONG object, LONG child,
                                   DWORD, DWORD) {
    // Events already queued for a watch that was replaced belong to the window's past.
    if (hook != g_showHook || window != g_watchedWindow) return;
    if (object != OBJID_WINDOW || child != CHILDID_SELF) return;
    if (g_onShown) g_onShown();
}

bool WatchShows(HWND window, void (*shown)()) {
    DWORD processId = 0;
    if (!::GetWindowThreadProcessId(window, &processId) || processId == 0) {
        StopWatchingShows();
        return false;
    }
    // Only the watched program's events are delivered, so the rest of the desktop costs nothing.
    // The new hook is set before the old one goes, so that its handle cannot be the old one's.
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr,
                                           OnObjectShown, processId, 0, WINEVENT_OUTOFCONTEXT);
    StopWatchingShows();
    if (!hook) return false;
    g_showHook = hook;
    g_watchedWindow = window;
    g_onShown = shown;
    return true;
}

void StopWatchingShows() {
    if (g_showHook) ::UnhookWinEvent(g_showHook);
    g_showHook = nullptr;
    g_watchedWindow = nullptr;
    g_onShown = nullptr;
}

}  // namespace platform
