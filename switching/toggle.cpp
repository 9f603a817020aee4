#include "app/app_state.h"
#include "platform/window_system.h"
#include "switching/slide_show.h"
#include "switching/window_classes.h"

// The curtain covers the slide show before it is hidden. If the rectangle cannot be read
// (the window went away), the curtain stays where it last stood.
static void PlaceCurtainOver(HWND slideShow) {
    RECT rect = {};
    if (!platform::GetWindowRect(slideShow, &rect)) return;
    platform::PlaceWindow(g_mainWindow, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top);
}

void ToggleSlideShow() {
    HWND frame = FindWindowOfEitherClass(kFrameClass, kFrameFallbackClass);
    HWND slideShow = FindSlideShowWindow();
    MinimiseFrameBesideSlideShow(frame, slideShow);
    if (!platform::IsWindow(slideShow)) return;

    bool hiding = platform::IsWindowVisible(slideShow);
    if (hiding) PlaceCurtainOver(slideShow);
    FadeOverlay(true);
    platform::ShowWindow(slideShow, hiding ? SW_HIDE : SW_SHOW);
    if (hiding) platform::SetForegroundWindow(platform::GetDesktopWindow());
    FadeOverlay(false);
    if (!hiding) platform::SetForegroundWindow(slideShow);
}
