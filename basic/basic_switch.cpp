#include "app/app_state.h"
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
    if (!platform::IsWindow(slideShow)) return;
    // A busy program would hold every call below, and Veilcast Basic with it: it is left alone.
    if (!platform::AnswersWithin(slideShow, kAnswerTimeoutMs)) return;
    MinimiseFramesOfSlideShow(slideShow, kFrameClass, kFrameFallbackClass, platform::ShowWindow);

    g_switchingWindow = slideShow;
    if (IsShownOnScreen(slideShow)) {
        NoteCoveredMonitor(slideShow);
        platform::ShowWindow(slideShow, SW_HIDE);
    } else {
        BringOntoAMonitor(slideShow);
        platform::ShowWindow(slideShow, ShowCommandFor(slideShow));
        platform::SetForegroundWindow(slideShow);
    }
    g_switchingWindow = nullptr;
}

}  // namespace basic
