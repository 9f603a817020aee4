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
    // A busy program is left alone; one that goes busy after its answer is asked without
    // waiting, and carries the commands out when it wakes.
    if (!platform::AnswersWithin(slideShow, kAnswerTimeoutMs)) return;
    MinimiseFramesOfSlideShow(slideShow, kFrameClass, kFrameFallbackClass,
                              platform::ShowWindowAsync);

    g_switchingWindow = slideShow;
    if (IsShownOnScreen(slideShow)) {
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
