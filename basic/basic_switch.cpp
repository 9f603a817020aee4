#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "basic/basic.h"
#include "platform/window_system.h"
#include "switching/foreground.h"
#include "switching/monitors.h"
#include "switching/slide_show.h"
#include "switching/window_classes.h"

namespace basic {

HWND FindSlideShowWindow() {
    return FindWindowOfEitherClass(kSlideShowClass, kSlideShowFallbackClass);
}

void ToggleSlideShow() {
    HWND slideShow = FindSlideShowWindow();
    // One on another desktop is not on screen: hiding it would change nothing the audience
    // sees, and the presenter's next press would pull the other desktop forward.
    if (!platform::IsWindow(slideShow) || IsOnAnotherDesktop(slideShow)) return;
    // Known from here on: a session that ends meanwhile asks it back.
    g_switchingWindow = slideShow;
    // A busy program is left alone; one that goes busy after its answer is asked without
    // waiting, and carries the commands out when it wakes.
    if (!platform::AnswersWithin(slideShow, kAnswerTimeoutMs)) {
        g_switchingWindow = nullptr;
        return;
    }
    bool shown = IsShownOnScreen(slideShow);
    // The presenter went to another program over the slide show: it comes back in front, and
    // nothing is hidden or minimised.
    bool covered = shown && IsCoveredByAnotherProgram(slideShow);
    HWND keyboardBefore = platform::GetForegroundWindow();
    if (!covered) {
        MinimiseFramesOfSlideShow(slideShow, kFrameClass, kFrameFallbackClass,
                                  platform::ShowWindowAsync);
    }
    // An end that came while the program was asked calls the switch off.
    if (!MoveSwitchTo(shown && !covered ? SwitchPhase::HideAsked : SwitchPhase::ShowAsked)) {
        g_switchingWindow = nullptr;
        return;
    }
    if (covered) {
        platform::SetForegroundWindow(slideShow);
    } else if (shown) {
        NoteCoveredMonitor(slideShow);
        DWORD deadline = platform::Now() + kAnswerTimeoutMs;
        platform::ShowWindowAsync(slideShow, SW_HIDE);
        // Once hidden, its program hands the activation on; a tray menu opened before that
        // would close at once. Its next answer comes after it.
        // Windows then gives the keyboard to the next window in line, which may be the
        // presenter view: it goes where no hidden slide can turn.
        if (WaitUntilHidden(slideShow, deadline)) {
            platform::AnswersWithin(slideShow, kAnswerTimeoutMs);
            HandKeyboardOnAfterHide(slideShow, keyboardBefore);
        }
    } else {
        BringOntoAMonitor(slideShow);
        DWORD deadline = platform::Now() + kAnswerTimeoutMs;
        platform::ShowWindowAsync(slideShow, ShowCommandFor(slideShow));
        // Shown without activation; the foreground goes to a slide show that is on screen.
        if (WaitUntilShown(slideShow, deadline)) platform::SetForegroundWindow(slideShow);
    }
    g_switchingWindow = nullptr;
}

}  // namespace basic
