#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "app/resource.h"
#include "app/ui_texts.h"
#include "platform/window_system.h"
#include "tray/tray.h"

void ShowTrayMenu(HWND window) {
    HWND previous = platform::GetForegroundWindow();
    // Without the foreground the menu would not close when the user clicks elsewhere.
    platform::SetForegroundWindow(window);
    HMENU menu = LoadTextMenu(IDR_TRAYMENU);
    BeginPhase(SwitchPhase::MenuOpen);
    platform::TrackMenu(window, GetSubMenu(menu, 0));
    // Lets the menu close properly the next time it is opened.
    PostMessageW(window, WM_NULL, 0, 0);
    DestroyMenu(menu);
    // A menu left with Escape leaves the keyboard with this hidden window: it goes back to the
    // program that had it, the slide show perhaps, or to the shell's desktop once that has gone
    // (the root window takes no keyboard).
    if (platform::GetForegroundWindow() == window && previous != window) {
        platform::SetForegroundWindow(platform::IsWindow(previous) ? previous
                                                                   : platform::GetShellWindow());
    }
}

void OnTrayNotify(HWND window, LPARAM mouseMessage, WNDPROC procedure) {
    if (mouseMessage != WM_RBUTTONDOWN) return;
    ShowTrayMenu(window);
    // What came while the menu was open: a press, or an end, which closed it.
    EndPhaseAndReplay(window, procedure);
}
