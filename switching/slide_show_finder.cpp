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

bool IsPdfViewerWindow(HWND window) {
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    return lstrcmpW(className, kPdfViewerClass) == 0;
}

BOOL CALLBACK PdfPresentationEnumProc(HWND window, LPARAM result) {
    if (!IsPdfViewerWindow(window)) return TRUE;
    // Its ordinary window has a caption. The style stays while the window is hidden, so a
    // hidden deck is found again.
    if ((platform::ReadWindowStyle(window) & WS_CAPTION) == WS_CAPTION) return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

HWND FindSlideShowWindow() {
    HWND found = nullptr;
    platform::EnumTopLevelWindows(SlideShowEnumProc, reinterpret_cast<LPARAM>(&found));
    // A match that went away meanwhile counts as none.
    if (platform::IsWindow(found)) return found;
    HWND fallback = platform::FindWindowByClass(kSlideShowFallbackClass);
    if (platform::IsWindow(fallback)) return fallback;
    HWND deck = nullptr;
    platform::EnumTopLevelWindows(PdfPresentationEnumProc, reinterpret_cast<LPARAM>(&deck));
    // A window that went away reads as one without a caption.
    return platform::IsWindow(deck) ? deck : nullptr;
}
