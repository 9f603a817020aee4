// Where the program stands: at rest, in one phase of a switch, in the tray menu, or ending.
// What an outside event does depends on nothing else (app/event_table.cpp).
#pragma once

enum class SwitchPhase {
    Idle,
    Starting,          // the press is taken: the slide show is looked up and asked if it answers
    CalledOff,         // an end came before the hide was asked: the switch stops there
    HideFadingIn,      // the curtain comes; the hide is not asked yet
    HideAsked,         // the hide goes out to the slide show's program
    HideWaiting,       // until the deadline, for the slide show to go
    HideLastQuestion,  // the deadline passed: does its program still answer, and did it hide?
    HideFadingOut,
    ShowFadingIn,  // also a press that brings back a slide show another program covers
    ShowAsked,
    ShowWaiting,
    ShowLastQuestion,
    ShowFadingOut,
    MenuOpen,       // the tray menu runs a loop of its own
    SessionEnding,  // the session ends: what is hidden is asked back, the program stays
    SessionEnded,   // for good: Windows may end the process at any moment, nothing is switched
    Ending,         // the main window is destroyed: what is hidden is asked back
    Count
};
