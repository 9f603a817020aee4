#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "platform/window_system.h"
#include "switching/fade_steps.h"
#include "switching/slide_show.h"

// Pauses until `deadline` on the program's clock; a pause that ends late is not made up for by
// the next one but by the steps' fixed ends.
static void PauseUntil(DWORD deadline) {
    for (;;) {
        DWORD now = platform::Now();
        LONG left = static_cast<LONG>(deadline - now);
        if (left <= 0) return;
        platform::Sleep(static_cast<DWORD>(left));
    }
}

static void RunFadeSteps(bool fadeIn, bool raiseEachStep) {
    // Each step ends at a fixed time from the start, so late steps do not add up.
    DWORD start = platform::Now();
    for (int step = 0; step < kFadeSteps; ++step) {
        // A program about to end keeps nobody waiting for its curtain.
        if (EndIsWaiting()) return;
        if (raiseEachStep) platform::RaiseWithoutActivating(g_mainWindow);
        platform::SetWindowAlpha(g_mainWindow, FadeAlpha(fadeIn, step));
        // No messages are dispatched during a fade, so paint the black background now.
        platform::UpdateWindow(g_mainWindow);
        PauseUntil(start + static_cast<DWORD>(step + 1) * kFadePauseMs);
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
    // Veilcast, not Windows, says where the keyboard goes after the curtain (measured under
    // Wine: SW_HIDE handed it to another program's window, this hide left it where it was).
    if (!fadeIn) platform::HideWithoutActivatingAnother(g_mainWindow);
}

void FadeOverlayOutOnTop() {
    // Once is not enough: the slide show's own activation can lift it again after the first step.
    RunFadeSteps(false, true);
    platform::HideWithoutActivatingAnother(g_mainWindow);
}
