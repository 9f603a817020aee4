#include "platform/window_system.h"
#include "switching/full_screen_rule.h"
#include "switching/hidden_window_record.h"
#include "switching/presenter_view.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"
#include "switching/window_classes.h"

namespace {

// What one pass over the top-level windows found for each class rule: the first match of each,
// in Z order.
struct ClassMatches {
    HWND slideShow;  // a "screenClass" window that is not a presenter view
    HWND fallback;
    HWND deck;  // a PDF viewer window without its caption
    HWND frame;
    HWND frameFallback;
};

bool IsClass(const wchar_t* className, const wchar_t* wanted) {
    return lstrcmpW(className, wanted) == 0;
}

BOOL CALLBACK ClassRulesEnumProc(HWND window, LPARAM data) {
    ClassMatches& matches = *reinterpret_cast<ClassMatches*>(data);
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    if (!matches.slideShow && IsClass(className, kSlideShowClass)) {
        wchar_t title[kTitleCapacity];
        platform::ReadWindowTitle(window, title, kTitleCapacity);
        if (!IsPresenterViewTitle(title)) matches.slideShow = window;
    } else if (!matches.fallback && IsClass(className, kSlideShowFallbackClass)) {
        matches.fallback = window;
    } else if (!matches.deck && IsClass(className, kPdfViewerClass)) {
        // Its ordinary window has a caption. The style stays while the window is hidden, so a
        // hidden deck is found again.
        if ((platform::ReadWindowStyle(window) & WS_CAPTION) != WS_CAPTION) matches.deck = window;
    } else if (!matches.frame && IsClass(className, kFrameClass)) {
        matches.frame = window;
    } else if (!matches.frameFallback && IsClass(className, kFrameFallbackClass)) {
        matches.frameFallback = window;
    }
    // The first rule's match settles the slide show; only its frame can still be ahead.
    return matches.slideShow && matches.frame ? FALSE : TRUE;
}

// The rules in their order; a match that went away meanwhile counts as none.
SwitchTarget ClassRulesTarget() {
    ClassMatches matches = {};
    platform::EnumTopLevelWindows(ClassRulesEnumProc, reinterpret_cast<LPARAM>(&matches));
    SwitchTarget target = {};
    HWND frame = platform::IsWindow(matches.frame) ? matches.frame : matches.frameFallback;
    if (platform::IsWindow(matches.slideShow)) {
        target.window = matches.slideShow;
        target.frame = frame;
    } else if (platform::IsWindow(matches.fallback)) {
        target.window = matches.fallback;
        target.frame = frame;
    } else if (platform::IsWindow(matches.deck)) {
        // The PDF viewer's one window is the deck: no frame is minimised for it.
        target.window = matches.deck;
    }
    return target;
}

}  // namespace

HWND FindSlideShowWindow() { return ClassRulesTarget().window; }

SwitchTarget FindSwitchTarget() {
    // Nothing else would find it again: it comes back before any rule looks for a new one.
    SwitchTarget target = {};
    target.window = RememberedHiddenWindow();
    if (target.window) {
        target.remembered = true;
        return target;
    }
    target = ClassRulesTarget();
    if (target.window || !FullScreenRuleOn()) return target;
    // No listing for it: the foreground window is the only candidate.
    target.window = FindFullScreenForeground();
    target.fullScreen = target.window != nullptr;
    return target;
}
