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
    // A busy program would hold every call below, and Veilcast Basic with it: it is left alone.
    if (!platform::AnswersWithin(slideShow, kAnswerTimeoutMs)) return;
    MinimiseFramesOfSlideShow(slideShow, kFrameClass, kFrameFallbackClass, platform::ShowWindow);

    g_switchingWindow = slideShow;
    bool shown = IsShownOnScreen(slideShow);
    // An end that came while the program was asked calls the switch off.
    if (!MoveSwitchTo(shown ? SwitchPhase::HideAsked : SwitchPhase::ShowAsked)) {
        g_switchingWindow = nullptr;
        return;
    }
    if (shown) {
        platform::ShowWindow(slideShow, SW_HIDE);
    } else {
        BringOntoAMonitor(slideShow);
        platform::ShowWindow(slideShow, ShowCommandFor(slideShow));
        platform::SetForegroundWindow(slideShow);
    }
    g_switchingWindow = nullptr;
}

}  // namespace basic
