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
    HWND frame = FindWindowOfEitherClass(kFrameClass, kFrameFallbackClass);
    HWND slideShow = FindSlideShowWindow();
    MinimiseFrameBesideSlideShow(frame, slideShow);
    if (!platform::IsWindow(slideShow)) return;

    bool hiding = platform::IsWindowVisible(slideShow);
    if (!hiding) BringOntoAMonitor(slideShow);
    platform::ShowWindow(slideShow, hiding ? SW_HIDE : SW_SHOW);
    if (!hiding) platform::SetForegroundWindow(slideShow);
}

}  // namespace basic
