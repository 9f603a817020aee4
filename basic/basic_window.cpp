#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "app/paint.h"
#include "app/resource.h"
#include "basic/basic.h"
#include "switching/slide_show.h"
#include "tray/tray.h"

namespace basic {

void RegisterMainClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCEW(IDR_TRAYMENU);
    windowClass.lpszClassName = g_classNameText;
    windowClass.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP));
    RegisterClassExW(&windowClass);
}

static void OnDestroy(HWND window) {
    BeginPhase(SwitchPhase::Ending);
    ShowSlideShowIfHidden(FindSlideShowWindow());
    StopTrayRetries(window);
    RemoveTrayIcon(window);
    PostQuitMessage(0);
    BeginPhase(SwitchPhase::Idle);
}

// The Restart Manager's close (an update that replaces the program's files) ends Basic as Exit
// does; the session goes on.
void OnEndSession(HWND window, WPARAM ending, LPARAM how) {
    if (!ending) return;
    if (how & ENDSESSION_CLOSEAPP) {
        DestroyWindow(window);
        return;
    }
    BeginPhase(SwitchPhase::SessionEnding);
    ShowSlideShowIfHidden(FindSlideShowWindow());
    EndPhaseAndReplay(window, MainWindowProc);
}

// A close that comes while the switch waits on the presentation program is handled after it.
static void OnHotkey(HWND window) {
    BeginPhase(SwitchPhase::Starting);
    ToggleSlideShow();
    EndPhaseAndReplay(window, MainWindowProc);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (TakenByThePhase(message, wParam, lParam, &answer)) return answer;
    switch (message) {
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_PAINT:
        PaintNothing(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) != CMD_EXIT) break;
        DestroyWindow(window);
        return 0;
    case WM_HOTKEY:
        OnHotkey(window);
        return 0;
    case WM_TRAYNOTIFY:
        OnTrayNotify(window, lParam, MainWindowProc);
        return 0;
    case WM_ENDSESSION:
        OnEndSession(window, wParam, lParam);
        return 0;
    case WM_TIMER:
        if (TakeTrayRetry(window, wParam)) AddTrayIcon(window, true);
        return 0;
    }
    // WM_REFRESHTRAY from a starting full edition is left to DefWindowProcW: Basic keeps
    // no single-instance protocol.
    if (message == WM_TASKBARCREATED) {
        OnTaskbarCreated(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace basic
