#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/fade_steps.h"
#include "switching/slide_show.h"

void FadeOverlay(bool fadeIn) {
    if (fadeIn) {
        // Transparent before it becomes visible, so showing it does not flash black.
        platform::SetWindowAlpha(g_mainWindow, 0);
        platform::ShowWindow(g_mainWindow, SW_SHOWNORMAL);
        platform::SetForegroundWindow(g_mainWindow);
        platform::BringWindowToTop(g_mainWindow);
    }
    for (int step = 0; step < kFadeSteps; ++step) {
        platform::SetWindowAlpha(g_mainWindow, FadeAlpha(fadeIn, step));
        // No messages are dispatched during a fade, so paint the black background now.
        platform::UpdateWindow(g_mainWindow);
        platform::Sleep(kFadePauseMs);
    }
    if (!fadeIn) platform::ShowWindow(g_mainWindow, SW_HIDE);
}
