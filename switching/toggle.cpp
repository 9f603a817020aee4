#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "app/resource.h"
#include "platform/window_system.h"
#include "switching/foreground.h"
#include "switching/hidden_window_record.h"
#include "switching/monitors.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"
#include "switching/typed_keys.h"
#include "switching/window_classes.h"

// After a hide or show that has not taken effect by its deadline: time enough for a program
// that is only slow to say that it still answers.
constexpr UINT kStillAnsweringMs = 100;
// Time for a program that has just answered to run what it was asked before.
constexpr UINT kAfterTheAnswerMs = 100;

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
    // A program about to end leaves the slide show asked to come back, never hidden again.
    if (EndIsWaiting()) undoCommand = ShowCommandFor(slideShow);
    AskShowCommand(slideShow, undoCommand);
    return false;
}

// A program answers what is sent to it before it takes what was posted: one that wakes during
// the last question carries out the hide or show it was asked only after its answer.
static bool ReachedAfterTheAnswer(HWND slideShow, bool shown) {
    DWORD deadline = platform::Now() + kAfterTheAnswerMs;
    return shown ? WaitUntilShown(slideShow, deadline) : WaitUntilHidden(slideShow, deadline);
}

// The hide's end: the keyboard leaves the curtain once the slide show has gone. A program that
// was only very slow may have hidden it during the fade-out: that hide went as usual too.
static SwitchOutcome FadeOutAfterAHide(HWND slideShow, HWND before, SwitchOutcome outcome,
                                       bool hidden) {
    MoveSwitchTo(SwitchPhase::HideFadingOut);
    if (hidden) HandKeyboardOnAfterHide(slideShow, before);
    FadeOverlay(false);
    if (outcome == SwitchOutcome::NotHidden && !platform::IsWindowVisible(slideShow)) {
        HandKeyboardOnAfterHide(slideShow, before);
        return SwitchOutcome::Done;
    }
    return outcome;
}

static SwitchOutcome HideSlideShow(HWND slideShow, HWND before) {
    PlaceCurtainOver(slideShow);
    FadeOverlay(true);
    // The program or the session ends: the slide show stays as it is.
    if (!MoveSwitchTo(SwitchPhase::HideAsked)) {
        FadeOverlay(false);
        return SwitchOutcome::Done;
    }
    DWORD deadline = platform::Now() + kAnswerTimeoutMs;
    AskShowCommand(slideShow, SW_HIDE);
    MoveSwitchTo(SwitchPhase::HideWaiting);
    bool hidden = WaitUntilHidden(slideShow, deadline);
    // An elevated program's window ignores a hide from one that is not: it stays on screen, and
    // the foreground stays with it. A program that was only slow may hide it after its answer.
    bool answers = true;
    if (!hidden && platform::IsWindow(slideShow)) {
        MoveSwitchTo(SwitchPhase::HideLastQuestion);
        answers = AnswersAfterAll(slideShow, SW_SHOWNA);
        hidden = answers && ReachedAfterTheAnswer(slideShow, false);
    }
    // A slide show closed meanwhile is no failure: there is nothing left to show.
    if (hidden || !platform::IsWindow(slideShow)) {
        return FadeOutAfterAHide(slideShow, before, SwitchOutcome::Done, hidden);
    }
    return FadeOutAfterAHide(
        slideShow, before, answers ? SwitchOutcome::NotHidden : SwitchOutcome::NotAnswering, false);
}

// Also the press that brings back a slide show another program covers: it is shown already, and
// the show command changes nothing but the steps are the same.
static SwitchOutcome ShowSlideShow(HWND slideShow) {
    // A slide show the presenter minimised is put back as it was: visible but small, or hidden;
    // a covered one stays as it is.
    int undoCommand = !platform::IsWindowVisible(slideShow) ? SW_HIDE
                      : platform::IsIconic(slideShow)       ? SW_SHOWMINNOACTIVE
                                                            : SW_SHOWNA;
    BringOntoAMonitor(slideShow);
    PlaceCurtainOver(slideShow);
    FadeOverlay(true);
    MoveSwitchTo(SwitchPhase::ShowAsked);
    DWORD deadline = platform::Now() + kAnswerTimeoutMs;
    AskShowCommand(slideShow, ShowCommandFor(slideShow));
    MoveSwitchTo(SwitchPhase::ShowWaiting);
    bool shown = WaitUntilShown(slideShow, deadline);
    if (!shown && platform::IsWindow(slideShow)) {
        MoveSwitchTo(SwitchPhase::ShowLastQuestion);
        if (!AnswersAfterAll(slideShow, undoCommand)) {
            MoveSwitchTo(SwitchPhase::ShowFadingOut);
            FadeOverlay(false);
            return SwitchOutcome::NotAnswering;
        }
        shown = ReachedAfterTheAnswer(slideShow, true);
    }
    MoveSwitchTo(SwitchPhase::ShowFadingOut);
    // A slide show closed meanwhile is no failure.
    if (!shown && !platform::IsWindow(slideShow)) {
        FadeOverlay(false);
        return SwitchOutcome::Done;
    }
    // Shown without activation, so that the keyboard stayed with the curtain until now: what the
    // presenter typed since the press (the remote's next slide) is taken out of the queue before
    // the keyboard goes, since the keys still queued for a thread that loses the focus are lost
    // (measured under Wine: 1 of 9 arrived when the slide show was shown with activation first).
    TypedKeys typed = {};
    TakeTypedKeys(&typed);
    // Activated while the curtain still covers it: a top-most slide show rises with its
    // activation, and the curtain then goes back above it for the whole fade-out. The
    // activation reaches the other program later; once it answers a message it has taken it,
    // and its thread's keyboard focus (a child window in most toolkits) is where keys go.
    platform::SetForegroundWindow(slideShow);
    platform::AnswersWithin(slideShow, kAnswerTimeoutMs);
    HWND focus = platform::FocusWithin(slideShow);
    HandTypedKeysTo(&typed, platform::IsWindow(focus) ? focus : slideShow);
    FadeOverlayOutOnTop();
    platform::SetForegroundWindow(slideShow);
    return SwitchOutcome::Done;
}

// A full-screen window's record goes only once the window is seen on screen again (or has
// gone): one that hides after all is still found by the next press.
static void ForgetIfBackOnScreen(HWND window) {
    if (!platform::IsWindow(window) || platform::IsWindowVisible(window)) ForgetHiddenWindow();
}

SwitchOutcome ToggleSlideShow(HWND* switched, SwitchIntent intent) {
    SwitchTarget target = FindSwitchTarget(intent);
    HWND slideShow = target.window;
    if (switched) *switched = slideShow;
    // The presenter went to another program over the slide show: the press brings it back in
    // front, hiding nothing and minimising nothing.
    bool covered = intent != SwitchIntent::Hide && IsShownOnScreen(slideShow) &&
                   IsCoveredByAnotherProgram(slideShow);
    // Windows lets no program hide a window of one with more rights: told at once, not after a
    // fade over slides that stay.
    if (!covered && IsShownOnScreen(slideShow) && platform::RunsWithMoreRights(slideShow)) {
        return SwitchOutcome::NotHidden;
    }
    // Known from here on: a session that ends meanwhile asks it back.
    g_switchingWindow = slideShow;
    // A program that does not answer would hold every call below, the curtain black over its
    // slides: it is left as it is. A window that has just gone away is no slide show.
    if (platform::IsWindow(slideShow) && !platform::AnswersWithin(slideShow, kAnswerTimeoutMs) &&
        platform::IsWindow(slideShow)) {
        return SwitchOutcome::NotAnswering;
    }
    if (!platform::IsWindow(slideShow)) return SwitchOutcome::Done;
    // An end posted meanwhile (taskkill's close, a quit), which no wait lets in: nothing is
    // switched.
    if (platform::EndIsQueued(g_mainWindow, CMD_EXIT)) return SwitchOutcome::Done;
    // Nor when the program or the session ended while the slide show was asked, or in the peek
    // just before, which answers what other threads sent.
    if (CurrentPhase() == SwitchPhase::CalledOff) return SwitchOutcome::Done;
    // The PDF viewer's one window is the deck, and another program's full-screen window is all
    // there is of it: no frame is found for either.
    if (!covered) {
        MinimiseFramesAmong(slideShow, target.frames, target.frameCount, platform::ShowWindowAsync);
    }
    // Pauses end on time only with a fine timer; the system's default tick is 15.6 ms.
    platform::RaiseTimerResolution();
    HWND keyboardBefore = platform::GetForegroundWindow();
    SwitchOutcome outcome;
    if (IsShownOnScreen(slideShow) && !covered) {
        NoteCoveredMonitor(slideShow);
        // Nothing else could find it again once hidden: without a record it stays.
        bool kept = !target.fullScreen || RememberHiddenWindow(slideShow);
        if (kept) {
            MoveSwitchTo(SwitchPhase::HideFadingIn);
            outcome = HideSlideShow(slideShow, keyboardBefore);
            // Kept even when the hide did not show: it may still come (RememberedHiddenWindow
            // drops a record whose window is on screen).
            if (target.fullScreen && !platform::IsWindow(slideShow)) ForgetHiddenWindow();
        } else {
            outcome = SwitchOutcome::NotKept;
        }
    } else {
        MoveSwitchTo(SwitchPhase::ShowFadingIn);
        outcome = ShowSlideShow(slideShow);
        if (target.remembered) ForgetIfBackOnScreen(slideShow);
    }
    // Keys typed to the curtain during a hide, or a show that failed, reach nobody.
    DropTypedKeys();
    // A switch that could not be made leaves the keyboard where it was, not with the hidden
    // curtain; a slide show that is not on screen never gets it.
    if (platform::GetForegroundWindow() == g_mainWindow) {
        if (IsShownOnScreen(slideShow) && platform::IsWindow(keyboardBefore)) {
            platform::SetForegroundWindow(keyboardBefore);
        } else {
            HandKeyboardOnAfterHide(slideShow, keyboardBefore);
        }
    }
    platform::RestoreTimerResolution();
    return outcome;
}
