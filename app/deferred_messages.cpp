#include "app/deferred_messages.h"

#include "app/app_state.h"
#include "app/resource.h"
#include "platform/window_system.h"
#include "switching/slide_show.h"

static bool EndsTheProgram(const DeferredMessage& entry) {
    return entry.message == WM_CLOSE || (entry.message == WM_ENDSESSION && entry.wParam) ||
           (entry.message == WM_COMMAND && LOWORD(entry.wParam) == CMD_EXIT);
}

static bool WaitsForTheSwitch(UINT message, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
    case WM_COMMAND:
    case WM_ENDSESSION:
    case WM_HOTKEY:
        return true;
    case WM_TRAYNOTIFY:  // a menu opened now would run its own loop inside the switch
        return lParam == WM_RBUTTONDOWN;
    }
    return false;
}

void BeginSwitch() { g_switchRunning = true; }

bool DeferDuringSwitch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    if (!g_switchRunning) return false;
    if (message == WM_QUERYENDSESSION) {
        *answer = TRUE;  // the session may end: the slide show is shown when it does
        return true;
    }
    if (!WaitsForTheSwitch(message, lParam)) return false;
    *answer = 0;
    // Windows may end the program as soon as this returns, before the switch is over: the
    // slide show of the switch is asked back now, without waiting. The rest of the session's
    // end comes after the switch, as usual.
    if (message == WM_ENDSESSION && wParam && platform::IsWindow(g_switchingWindow)) {
        platform::ShowWindowAsync(g_switchingWindow, ShowCommandFor(g_switchingWindow));
    }
    DeferredMessage entry = {message, wParam, lParam};
    if (g_deferredCount < kDeferredCapacity) {
        g_deferredMessages[g_deferredCount++] = entry;
    } else if (EndsTheProgram(entry)) {
        // A flood of presses must not crowd out the end of the program.
        g_deferredMessages[kDeferredCapacity - 1] = entry;
    }
    return true;
}

bool EndIsWaiting() {
    for (int i = 0; i < g_deferredCount; ++i) {
        if (EndsTheProgram(g_deferredMessages[i])) return true;
    }
    return false;
}

void EndSwitchAndReplay(HWND window, WNDPROC procedure) {
    g_switchRunning = false;
    // Taken out first: a replayed press runs a switch of its own, which defers anew.
    DeferredMessage waiting[kDeferredCapacity];
    int count = g_deferredCount;
    for (int i = 0; i < count; ++i) waiting[i] = g_deferredMessages[i];
    g_deferredCount = 0;
    bool sessionEnded = false;
    for (int i = 0; i < count && IsWindow(window); ++i) {
        const DeferredMessage& entry = waiting[i];
        // A press after the session's end would hide the slide show for good.
        if (sessionEnded && entry.message == WM_HOTKEY) continue;
        if (entry.message == WM_ENDSESSION && entry.wParam) sessionEnded = true;
        procedure(window, entry.message, entry.wParam, entry.lParam);
    }
}
