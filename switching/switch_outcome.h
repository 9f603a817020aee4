// What a press of the hotkey did with the slide show, for the tray to tell.
#pragma once

enum class SwitchOutcome {
    Done,          // switched, or there was nothing to switch
    NotAnswering,  // the presentation program did not answer: nothing was touched
    NotHidden,     // the hide had no effect: the slide show is still on screen
    NotKept,       // not hidden: nothing would have found the full-screen window again
};
