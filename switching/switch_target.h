// Which window a press switches, by the rules in their order.
#pragma once

#include <windows.h>

// A presenter has a handful of decks open; frames beyond these are left as they are.
constexpr int kMaxFrames = 16;

// What the switch is for: a press (or a script's toggle) switches what is on screen; a script's
// hide must hide, even a covered slide show, and a script's show must show what is hidden.
enum class SwitchIntent { Press, Hide, Show };

struct SwitchTarget {
    HWND window;  // null when there is nothing to switch
    // The presentation application's frame windows of either class, found in the same pass and
    // minimised beside its slide show when they are its program's; none for a PDF deck or
    // another program's full-screen window, which are their own frames.
    HWND frames[kMaxFrames];
    int frameCount;
    bool remembered;  // the hidden window that the full-screen rule took before
    bool fullScreen;  // taken by the full-screen rule at this press
};

// A remembered hidden window first, unless a slide show is in front, or a press hid one in
// front of it (that one comes back first); else the class rules (the slide show, the fallback
// class, the PDF deck), decided in one pass over the top-level windows; else, unless it is switched
// off, the foreground window if it is full screen.
SwitchTarget FindSwitchTarget(SwitchIntent intent = SwitchIntent::Press);
