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

// Whether the window of that class is a slide show by its rule: no presenter view, no PDF viewer
// window with its caption, and none on another desktop.
bool MeetsItsSlideShowRule(HWND window, const wchar_t* className) {
    if (IsClass(className, kSlideShowClass)) {
        wchar_t title[kTitleCapacity];
        platform::ReadWindowTitle(window, title, kTitleCapacity);
        if (IsPresenterViewTitle(title)) return false;
    } else if (IsClass(className, kPdfViewerClass)) {
        // Its ordinary window has a caption. The style stays while the window is hidden, so a
        // hidden deck is found again.
        if ((platform::ReadWindowStyle(window) & WS_CAPTION) == WS_CAPTION) return false;
    } else if (!IsClass(className, kSlideShowFallbackClass)) {
        return false;
    }
    return !IsOnAnotherDesktop(window);
}

BOOL CALLBACK ClassRulesEnumProc(HWND window, LPARAM data) {
    ClassMatches& matches = *reinterpret_cast<ClassMatches*>(data);
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    if (IsClass(className, kFrameClass) || IsClass(className, kFrameFallbackClass)) {
        // Every frame counts: the slide show's program may have several decks open, anywhere in
        // the Z order.
        if (matches.frameCount < kMaxFrames) matches.frames[matches.frameCount++] = window;
        return TRUE;
    }
    // The first match of each rule; a window that fails its rule (a slide show on another
    // desktop, say) leaves room for the next one of its class.
    HWND* match = IsClass(className, kSlideShowClass)           ? &matches.slideShow
                  : IsClass(className, kSlideShowFallbackClass) ? &matches.fallback
                  : IsClass(className, kPdfViewerClass)         ? &matches.deck
                                                                : nullptr;
    if (match && !*match && MeetsItsSlideShowRule(window, className)) *match = window;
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

// The listing's frames go with a slide show (its own program's are minimised beside it); a PDF
// deck is its own frame. A window taken while the remembered one waits comes back before it.
SwitchTarget Taking(SwitchTarget listed, HWND window) {
    wchar_t className[kClassNameCapacity];
    platform::ReadClassName(window, className, kClassNameCapacity);
    listed.window = window;
    if (IsClass(className, kPdfViewerClass)) listed.frameCount = 0;
    if (platform::IsWindowVisible(window)) g_hiddenOverTheRecord = window;
    return listed;
}

// A press acts on what is on screen: a slide show in front is hidden even while another window
// waits for Veilcast to bring it back, and the slide show such a press hid comes back before that
// window. In front means the foreground window itself, or the slide show of a presenter view in
// front (the slide show on the other screen). A script's hide takes a slide show anywhere on
// screen; a script's show wants what is hidden, and takes none. No target otherwise.
SwitchTarget SlideShowBeforeTheRecord(SwitchIntent intent) {
    HWND front = platform::GetForegroundWindow();
    wchar_t frontClass[kClassNameCapacity] = L"";
    if (IsShownOnScreen(front)) platform::ReadClassName(front, frontClass, kClassNameCapacity);
    bool slideShowClassInFront = IsClass(frontClass, kSlideShowClass) ||
                                 IsClass(frontClass, kSlideShowFallbackClass) ||
                                 IsClass(frontClass, kPdfViewerClass);
    bool hiddenOverTheRecord = platform::IsWindow(g_hiddenOverTheRecord) &&
                               !platform::IsWindowVisible(g_hiddenOverTheRecord);
    bool hideWanted = intent == SwitchIntent::Hide;
    // Only then is the listing read.
    if (!slideShowClassInFront && !hiddenOverTheRecord && !hideWanted) return SwitchTarget{};
    SwitchTarget listed = ClassRulesTarget();
    if (slideShowClassInFront && intent != SwitchIntent::Show) {
        // Whichever rule the listing found first, another program's deck among them.
        if (MeetsItsSlideShowRule(front, frontClass)) return Taking(listed, front);
        bool itsPresenterView =
            IsShownOnScreen(listed.window) &&
            platform::WindowProcessId(listed.window) == platform::WindowProcessId(front);
        if (itsPresenterView) return Taking(listed, listed.window);
    }
    if (hideWanted && IsShownOnScreen(listed.window)) return Taking(listed, listed.window);
    if (hiddenOverTheRecord) {
        wchar_t className[kClassNameCapacity];
        platform::ReadClassName(g_hiddenOverTheRecord, className, kClassNameCapacity);
        if (MeetsItsSlideShowRule(g_hiddenOverTheRecord, className)) {
            return Taking(listed, g_hiddenOverTheRecord);
        }
    }
    return SwitchTarget{};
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
