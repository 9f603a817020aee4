#include "platform/window_system.h"
#include "switching/full_screen_rule.h"
#include "switching/hidden_window_record.h"
#include "switching/presenter_view.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"
#include "switching/window_classes.h"

// The slide show that a press hid while the remembered window was still hidden: the presenter
// hid it last, so it comes back first.
static HWND g_hiddenOverTheRecord = nullptr;

namespace {

// What one pass over the top-level windows found for each class rule: the first match of each,
// in Z order.
struct ClassMatches {
    HWND slideShow;  // a "screenClass" window that is not a presenter view
    HWND fallback;
    HWND deck;                // a PDF viewer window without its caption
    HWND frames[kMaxFrames];  // of either frame class, all of them
    int frameCount;
};

bool IsClass(const wchar_t* className, const wchar_t* wanted) {
    return lstrcmpW(className, wanted) == 0;
}

BOOL CALLBACK ClassRulesEnumProc(HWND window, LPARAM data) {
    ClassMatches& matches = *reinterpret_cast<ClassMatches*>(data);
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    // A slide show on another desktop is no match: the next one of its class may be.
    if (!matches.slideShow && IsClass(className, kSlideShowClass)) {
        wchar_t title[kTitleCapacity];
        platform::ReadWindowTitle(window, title, kTitleCapacity);
        if (!IsPresenterViewTitle(title) && !IsOnAnotherDesktop(window)) matches.slideShow = window;
    } else if (!matches.fallback && IsClass(className, kSlideShowFallbackClass)) {
        if (!IsOnAnotherDesktop(window)) matches.fallback = window;
    } else if (!matches.deck && IsClass(className, kPdfViewerClass)) {
        // Its ordinary window has a caption. The style stays while the window is hidden, so a
        // hidden deck is found again.
        if ((platform::ReadWindowStyle(window) & WS_CAPTION) != WS_CAPTION &&
            !IsOnAnotherDesktop(window)) {
            matches.deck = window;
        }
    } else if (IsClass(className, kFrameClass) || IsClass(className, kFrameFallbackClass)) {
        // Every frame counts: the slide show's program may have several decks open, anywhere in
        // the Z order.
        if (matches.frameCount < kMaxFrames) matches.frames[matches.frameCount++] = window;
    }
    return TRUE;
}

// The rules in their order; a match that went away meanwhile counts as none.
SwitchTarget ClassRulesTarget() {
    ClassMatches matches = {};
    platform::EnumTopLevelWindows(ClassRulesEnumProc, reinterpret_cast<LPARAM>(&matches));
    SwitchTarget target = {};
    bool slideShowClass = platform::IsWindow(matches.slideShow);
    if (slideShowClass || platform::IsWindow(matches.fallback)) {
        target.window = slideShowClass ? matches.slideShow : matches.fallback;
        for (int i = 0; i < matches.frameCount; ++i) target.frames[i] = matches.frames[i];
        target.frameCount = matches.frameCount;
    } else if (platform::IsWindow(matches.deck)) {
        // The PDF viewer's one window is the deck: no frame is minimised for it.
        target.window = matches.deck;
    }
    return target;
}

bool IsOfASlideShowClass(HWND window) {
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    return IsClass(className, kSlideShowClass) || IsClass(className, kSlideShowFallbackClass) ||
           IsClass(className, kPdfViewerClass);
}

// A press acts on what is on screen: a slide show in front is hidden even while another window
// waits for Veilcast to bring it back, and the slide show such a press hid comes back before that
// window. In front means the slide show itself, or its presenter view with the slide show on the
// other screen. A script's hide takes it anywhere on screen; a script's show wants what is hidden,
// and takes it only when it is hidden. Only the window the class rules find is taken, since only
// that one is found again (at Exit, at the session's end, by the next start). No target
// otherwise.
SwitchTarget SlideShowBeforeTheRecord(SwitchIntent intent) {
    HWND front = platform::GetForegroundWindow();
    bool slideShowClassInFront = IsShownOnScreen(front) && IsOfASlideShowClass(front);
    bool hiddenOverTheRecord = platform::IsWindow(g_hiddenOverTheRecord) &&
                               !platform::IsWindowVisible(g_hiddenOverTheRecord);
    bool hideWanted = intent == SwitchIntent::Hide;
    // Only then is the listing read.
    if (!slideShowClassInFront && !hiddenOverTheRecord && !hideWanted) return SwitchTarget{};
    SwitchTarget target = ClassRulesTarget();
    if (!platform::IsWindow(target.window)) return SwitchTarget{};
    if (IsShownOnScreen(target.window)) {
        bool inFront = slideShowClassInFront && intent != SwitchIntent::Show &&
                       (target.window == front || platform::WindowProcessId(target.window) ==
                                                      platform::WindowProcessId(front));
        if (!inFront && !hideWanted) return SwitchTarget{};
        g_hiddenOverTheRecord = target.window;
        return target;
    }
    return target.window == g_hiddenOverTheRecord ? target : SwitchTarget{};
}

}  // namespace

HWND FindSlideShowWindow() { return ClassRulesTarget().window; }

SwitchTarget FindSwitchTarget(SwitchIntent intent) {
    // Nothing else would find it again: it comes back before any rule looks for a new one,
    // unless a slide show is in front.
    SwitchTarget target = {};
    HWND remembered = RememberedHiddenWindow();
    if (remembered) {
        target = SlideShowBeforeTheRecord(intent);
        if (target.window) return target;
        target.window = remembered;
        target.remembered = true;
        return target;
    }
    g_hiddenOverTheRecord = nullptr;
    target = ClassRulesTarget();
    if (target.window || !FullScreenRuleOn()) return target;
    // No listing for it: the foreground window is the only candidate.
    target.window = FindFullScreenForeground();
    target.fullScreen = target.window != nullptr;
    return target;
}
