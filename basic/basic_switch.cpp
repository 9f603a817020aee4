#include "app/app_state.h"
#include "app/deferred_messages.h"
#include "basic/basic.h"
#include "platform/window_system.h"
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
    MinimiseFramesOfSlideShow(slideShow, kFrameClass, kFrameFallbackClass,
                              platform::ShowWindowAsync);
    bool shown = IsShownOnScreen(slideShow);
    // An end that came while the program was asked calls the switch off.
    if (!MoveSwitchTo(shown ? SwitchPhase::HideAsked : SwitchPhase::ShowAsked)) {
        g_switchingWindow = nullptr;
        return;
    }
    if (shown) {
        NoteCoveredMonitor(slideShow);
        DWORD deadline = platform::Now() + kAnswerTimeoutMs;
        platform::ShowWindowAsync(slideShow, SW_HIDE);
        // Once hidden, its program hands the activation on; a tray menu opened before that
        // would close at once. Its next answer comes after it.
        if (WaitUntilHidden(slideShow, deadline)) {
            platform::AnswersWithin(slideShow, kAnswerTimeoutMs);
        }
    } else {
        BringOntoAMonitor(slideShow);
        DWORD deadline = platform::Now() + kAnswerTimeoutMs;
        platform::ShowWindowAsync(slideShow, ShowCommandFor(slideShow));
        // The foreground goes to a slide show that is on screen.
        if (WaitUntilShown(slideShow, deadline)) platform::SetForegroundWindow(slideShow);
    }
    g_switchingWindow = nullptr;
}

}  // namespace basic
