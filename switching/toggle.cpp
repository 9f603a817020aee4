#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/hidden_window_record.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"
#include "switching/window_classes.h"

// Long enough for a busy program, short enough that the presenter is told at once.
constexpr UINT kAnswerTimeoutMs = 500;

// The curtain covers the slide show before it is hidden. If the rectangle cannot be read
// (the window went away), the curtain stays where it last stood.
static void PlaceCurtainOver(HWND slideShow) {
    // Read and placed in physical pixels: a program that is not DPI aware gets both scaled by
    // the laptop's factor, and the curtain misses part of a projector at another scale.
    DPI_AWARENESS_CONTEXT previousDpi = platform::EnterPerMonitorDpiAwareness();
    RECT rect = {};
    if (platform::GetWindowRect(slideShow, &rect)) {
        platform::PlaceWindow(g_mainWindow, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top);
    }
    platform::RestoreDpiAwareness(previousDpi);
}

static SwitchOutcome HideSlideShow(HWND slideShow) {
    PlaceCurtainOver(slideShow);
    FadeOverlay(true);
    platform::ShowWindow(slideShow, SW_HIDE);
    // An elevated program's window ignores a hide from one that is not: it stays on screen, and
    // the foreground stays with it.
    bool hidden = !platform::IsWindowVisible(slideShow);
    if (hidden) platform::SetForegroundWindow(platform::GetDesktopWindow());
    FadeOverlay(false);
    return hidden ? SwitchOutcome::Done : SwitchOutcome::NotHidden;
}

static void ShowSlideShow(HWND slideShow) {
    FadeOverlay(true);
    platform::ShowWindow(slideShow, SW_SHOW);
    // Activated while the curtain still covers it: a top-most slide show rises with its
    // activation, and the curtain then goes back above it for the whole fade-out. The
    // activation reaches the other program later; once it answers a message it has taken it,
    // and the curtain's first raise comes after it.
    platform::SetForegroundWindow(slideShow);
    platform::AnswersWithin(slideShow, kAnswerTimeoutMs);
    FadeOverlayOutOnTop();
    platform::SetForegroundWindow(slideShow);
}

SwitchOutcome ToggleSlideShow() {
    SwitchTarget target = FindSwitchTarget();
    HWND frame = target.frame;
    HWND slideShow = target.window;
    // A program that does not answer would hold every call below, the curtain black over its
    // slides: it is left as it is. A window that has just gone away is no slide show.
    if (platform::IsWindow(slideShow) && !platform::AnswersWithin(slideShow, kAnswerTimeoutMs) &&
        platform::IsWindow(slideShow)) {
        return SwitchOutcome::NotAnswering;
    }
    if (!platform::IsWindow(slideShow)) return SwitchOutcome::Done;
    MinimiseFrameBesideSlideShow(frame, slideShow);

    if (platform::IsWindowVisible(slideShow)) {
        // Nothing else could find it again once hidden.
        if (target.fullScreen) RememberHiddenWindow(slideShow);
        SwitchOutcome outcome = HideSlideShow(slideShow);
        if (outcome == SwitchOutcome::NotHidden) ForgetHiddenWindow();
        return outcome;
    }
    ShowSlideShow(slideShow);
    if (target.remembered) ForgetHiddenWindow();
    return SwitchOutcome::Done;
}
