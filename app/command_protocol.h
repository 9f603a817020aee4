// What a command's process and the running copy say to each other: the command, sent to the
// running copy's main window, and its outcome, posted back to a reply window of the command's
// process once the running copy has carried the command out.
#pragma once

#include <windows.h>

// Sent with the command in wParam and the reply window in lParam.
constexpr UINT WM_OUTSIDECOMMAND = WM_USER + 3;

enum OutsideCommand : WPARAM {
    kCommandToggle = 1,
    kCommandHide = 2,
    kCommandShow = 3,
    kCommandExit = 4,
};

// What the running copy answers to the sent command when it has taken it; anything else (0 from
// a program that does not know the message, Veilcast Basic's) means it was not taken.
constexpr LRESULT kCommandTaken = 0x5643;

// The command's exit codes, and the outcome the running copy posts back.
enum CommandExitCode : int {
    kCommandDone = 0,         // done, or nothing to do
    kCommandNoSlideShow = 1,  // nothing to switch (toggle, hide)
    kCommandNotDone = 2,      // it could not be done
    kCommandBadSwitch = 3,    // an unknown switch, or more than one: nothing is done
};

// Registered, so that no other program's window takes the outcome for a message of its own.
extern const UINT WM_COMMANDOUTCOME;
// The class of the command's reply window; the running copy posts to no other.
constexpr const wchar_t* kCommandReplyClass = L"VeilcastCommandReply";

// Whether the program takes commands at all (the full edition does, Veilcast Basic does not).
extern bool g_takesOutsideCommands;

// A toggle, hide or show: a switch command.
bool IsSwitchCommand(WPARAM command);
// Posts `code` as the outcome to `reply`, which must be a reply window (another program's
// window handle given in lParam gets nothing).
void PostCommandOutcome(LPARAM reply, int code);
// A switch command that cannot be carried out now (the program or the session ends, or too many
// wait): answered at once that it could not be done.
void DeclineSwitchCommand(UINT message, WPARAM wParam, LPARAM lParam);
