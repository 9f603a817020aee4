#include "platform/window_system.h"
#include "switching/presenter_view.h"
#include "switching/slide_show.h"
#include "switching/window_classes.h"

BOOL CALLBACK SlideShowEnumProc(HWND window, LPARAM result) {
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    if (lstrcmpW(className, kSlideShowClass) != 0) return TRUE;

    wchar_t title[kTitleCapacity];
    platform::ReadWindowTitle(window, title, kTitleCapacity);
    if (IsPresenterViewTitle(title)) return TRUE;

    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

HWND FindSlideShowWindow() {
    HWND found = nullptr;
    platform::EnumTopLevelWindows(SlideShowEnumProc, reinterpret_cast<LPARAM>(&found));
    // A match that went away meanwhile counts as none.
    if (platform::IsWindow(found)) return found;
    return platform::FindWindowByClass(kSlideShowFallbackClass);
}
