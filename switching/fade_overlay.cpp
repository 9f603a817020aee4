#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/fade_steps.h"
#include "switching/slide_show.h"

static void RunFadeSteps(bool fadeIn, bool raiseEachStep) {
    for (int step = 0; step < kFadeSteps; ++step) {
        if (raiseEachStep) platform::RaiseWithoutActivating(g_mainWindow);
        platform::SetWindowAlpha(g_mainWindow, FadeAlpha(fadeIn, step));
        // No messages are dispatched during a fade, so paint the black background now.
        platform::UpdateWindow(g_mainWindow);
        platform::Sleep(kFadePauseMs);
    }
}

void FadeOverlay(bool fadeIn) {
    if (fadeIn) {
        // Transparent before it becomes visible, so showing it does not flash black.
        platform::SetWindowAlpha(g_mainWindow, 0);
        platform::ShowWindow(g_mainWindow, SW_SHOWNORMAL);
        platform::SetForegroundWindow(g_mainWindow);
        platform::BringWindowToTop(g_mainWindow);
    }
    RunFadeSteps(fadeIn, false);
    if (!fadeIn) platform::ShowWindow(g_mainWindow, SW_HIDE);
}

void FadeOverlayOutOnTop() {
    // Once is not enough: the slide show's own activation can lift it again after the first step.
    RunFadeSteps(false, true);
    platform::ShowWindow(g_mainWindow, SW_HIDE);
}
