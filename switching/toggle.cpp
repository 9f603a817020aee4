#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/hidden_window_record.h"
#include "switching/monitors.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"
#include "switching/window_classes.h"

// After a hide or show that has not taken effect by its deadline: time enough for a program
// that is only slow to say that it still answers.
constexpr UINT kStillAnsweringMs = 100;

// The curtain covers the slide show before each fade-in. If the rectangle cannot be read (the
// window went away), the curtain stays where it last stood.
static void PlaceCurtainOver(HWND slideShow) {
    // Read and placed in physical pixels: a program that is not DPI aware gets both scaled by
    // the laptop's factor, and the curtain misses part of a projector at another scale.
    DPI_AWARENESS_CONTEXT previousDpi = platform::EnterPerMonitorDpiAwareness();
    RECT rect = {};
    // A minimised slide show comes back at its restored size, which is what is to be covered.
    bool read = platform::IsIconic(slideShow) ? platform::GetRestoredWindowRect(slideShow, &rect)
                                              : platform::GetWindowRect(slideShow, &rect);
    if (read) {
        platform::PlaceWindow(g_mainWindow, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top);
    }
    platform::RestoreDpiAwareness(previousDpi);
}

// A slide show that has not changed by the deadline either refused (its program answers) or
// does not answer: then it is asked to go back, so that it ends as it was when its program
// wakes up.
static bool AnswersAfterAll(HWND slideShow, int undoCommand) {
    if (platform::AnswersWithin(slideShow, kStillAnsweringMs)) return true;
    platform::ShowWindowAsync(slideShow, undoCommand);
    return false;
}

static SwitchOutcome HideSlideShow(HWND slideShow) {
    PlaceCurtainOver(slideShow);
    FadeOverlay(true);
    DWORD deadline = platform::Now() + kAnswerTimeoutMs;
    platform::ShowWindowAsync(slideShow, SW_HIDE);
    bool hidden = WaitUntilHidden(slideShow, deadline);
    // A slide show closed meanwhile is no failure: there is nothing left to show.
    if (!hidden && !platform::IsWindow(slideShow)) {
        FadeOverlay(false);
        return SwitchOutcome::Done;
    }
    // An elevated program's window ignores a hide from one that is not: it stays on screen, and
    // the foreground stays with it. A program that was only slow may have hidden it while it
    // was asked again.
    bool answers = true;
    if (!hidden) {
        answers = AnswersAfterAll(slideShow, SW_SHOW);
        hidden = answers && !platform::IsWindowVisible(slideShow);
    }
    if (hidden) platform::SetForegroundWindow(platform::GetDesktopWindow());
    FadeOverlay(false);
    if (hidden) return SwitchOutcome::Done;
    return answers ? SwitchOutcome::NotHidden : SwitchOutcome::NotAnswering;
}

static SwitchOutcome ShowSlideShow(HWND slideShow) {
    // A slide show the presenter minimised is put back as it was: visible but small, or hidden.
    int undoCommand = platform::IsWindowVisible(slideShow) ? SW_SHOWMINNOACTIVE : SW_HIDE;
    BringOntoAMonitor(slideShow);
    PlaceCurtainOver(slideShow);
    FadeOverlay(true);
    DWORD deadline = platform::Now() + kAnswerTimeoutMs;
    platform::ShowWindowAsync(slideShow, ShowCommandFor(slideShow));
    if (!WaitUntilShown(slideShow, deadline) &&
        (!platform::IsWindow(slideShow) || !AnswersAfterAll(slideShow, undoCommand))) {
        FadeOverlay(false);
        // A slide show closed meanwhile is no failure.
        return platform::IsWindow(slideShow) ? SwitchOutcome::NotAnswering : SwitchOutcome::Done;
    }
    // Activated while the curtain still covers it: a top-most slide show rises with its
    // activation, and the curtain then goes back above it for the whole fade-out. The
    // activation reaches the other program later; once it answers a message it has taken it,
    // and the curtain's first raise comes after it.
    platform::SetForegroundWindow(slideShow);
    platform::AnswersWithin(slideShow, kAnswerTimeoutMs);
    FadeOverlayOutOnTop();
    platform::SetForegroundWindow(slideShow);
    return SwitchOutcome::Done;
}

SwitchOutcome ToggleSlideShow(HWND* switched) {
    SwitchTarget target = FindSwitchTarget();
    HWND slideShow = target.window;
    if (switched) *switched = slideShow;
    // Windows lets no program hide a window of one with more rights: told at once, not after a
    // fade over slides that stay.
    if (IsShownOnScreen(slideShow) && platform::RunsWithMoreRights(slideShow)) {
        return SwitchOutcome::NotHidden;
    }
    // A program that does not answer would hold every call below, the curtain black over its
    // slides: it is left as it is. A window that has just gone away is no slide show.
    if (platform::IsWindow(slideShow) && !platform::AnswersWithin(slideShow, kAnswerTimeoutMs) &&
        platform::IsWindow(slideShow)) {
        return SwitchOutcome::NotAnswering;
    }
    if (!platform::IsWindow(slideShow)) return SwitchOutcome::Done;
    // The PDF viewer's one window is the deck, and another program's full-screen window is all
    // there is of it: no frame is found for either.
    MinimiseFramesAmong(slideShow, target.frames, target.frameCount, platform::ShowWindowAsync);
    // Pauses end on time only with a fine timer; the system's default tick is 15.6 ms.
    platform::RaiseTimerResolution();
    g_switchingWindow = slideShow;
    SwitchOutcome outcome;
    if (IsShownOnScreen(slideShow)) {
        NoteCoveredMonitor(slideShow);
        // Nothing else could find it again once hidden.
        if (target.fullScreen) RememberHiddenWindow(slideShow);
        outcome = HideSlideShow(slideShow);
        if (outcome == SwitchOutcome::NotHidden) ForgetHiddenWindow();
    } else {
        outcome = ShowSlideShow(slideShow);
        if (target.remembered && outcome == SwitchOutcome::Done) ForgetHiddenWindow();
    }
    g_switchingWindow = nullptr;
    platform::RestoreTimerResolution();
    return outcome;
}
