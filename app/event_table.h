// What each outside event does in each phase: one table, read by the window procedure.
#pragma once

#include <windows.h>

#include "app/switch_phase.h"

enum class ShellEvent {
    Press,           // the hotkey
    TrayMenuPress,   // the right button on the icon
    TrayOtherPress,  // any other use of the icon
    Exit,            // the menu's Exit
    Close,           // WM_CLOSE, an installer's say
    Configuration,   // the menu's Configuration
    QueryEndSession,
    SessionEnds,    // WM_ENDSESSION(TRUE): the process may end as soon as it returns
    SessionGoesOn,  // WM_ENDSESSION(FALSE)
    // WM_ENDSESSION(TRUE) with ENDSESSION_CLOSEAPP: the Restart Manager needs the program's files
    // (an update, a repair); the session goes on, and the program is to end.
    RestartManagerClose,
    SecondStart,  // WM_REFRESHTRAY
    NewTaskbar,   // "TaskbarCreated"
    DisplayChange,
    // A toggle, hide or show from a command's process (its exit is Exit).
    Command,
    Other,  // everything else: as at rest
    Count
};

// WM_QUIT never reaches a window procedure: the message loop takes it, once the phase is over.
enum class Reaction {
    Handle,  // as at rest, now
    // As at rest, unless an end waits in the queue behind it (taskkill's close after a flood of
    // presses): then dropped, so that the end comes at once.
    HandleUnlessAnEndIsQueued,
    Wait,  // kept, and handed over in order once the switch or the menu is over
    // Kept once: a second of its kind is dropped, so at most one menu opens after a switch.
    WaitOnce,
    Drop,
    AnswerYes,         // WM_QUERYENDSESSION: the session may end; what is hidden is shown then
    CloseMenuAndWait,  // the menu gives way, and the event comes once it has closed
    CloseMenuAndHandle,
    // An end before the hide was asked: it never will be; whatever is hidden is asked back now,
    // without waiting, and the end itself comes after the switch.
    CallOffAndWait,
    // The session ends once the slide show was asked: it is asked back now, as is whatever else
    // is hidden, and the rest of the end comes after the switch.
    AskBackAndWait,
    AskBack,  // the same while the program ends: nothing comes after
    // A command that cannot be carried out now (the program or the session ends): its process
    // is told at once that it could not be done.
    Decline,
};

ShellEvent EventOf(UINT message, WPARAM wParam, LPARAM lParam);
Reaction ReactionTo(SwitchPhase phase, ShellEvent event);
// An end that waits drops what would only delay it: presses, menus and the dialog.
bool EndsTheProgram(ShellEvent event);
// The session's end is over for good once it has begun: nothing comes back to rest after it.
bool EndsTheSession(SwitchPhase phase);
bool GivesWayToAnEnd(ShellEvent event);
const char* PhaseName(SwitchPhase phase);
const char* EventName(ShellEvent event);
