// Steps that both editions' switches share.
#include "platform/window_system.h"
#include "switching/monitors.h"
#include "switching/slide_show.h"

HWND FindWindowOfEitherClass(const wchar_t* firstChoice, const wchar_t* fallback) {
    HWND window = platform::FindWindowByClass(firstChoice);
    if (!platform::IsWindow(window)) window = platform::FindWindowByClass(fallback);
    return window;
}

void MinimiseFrameBesideSlideShow(HWND frame, HWND slideShow) {
    if (platform::IsWindow(frame) && platform::IsWindow(slideShow)) {
        platform::ShowWindow(frame, SW_SHOWMINNOACTIVE);
    }
}

void ShowSlideShowIfHidden(HWND slideShow) {
    if (platform::IsWindow(slideShow) && !platform::IsWindowVisible(slideShow)) {
        BringOntoAMonitor(slideShow);
        platform::ShowWindow(slideShow, SW_SHOW);
        platform::SetForegroundWindow(slideShow);
    }
}
