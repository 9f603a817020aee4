// The running copy's side of a command from a script or a remote: a toggle, hide or show,
// carried out as a press would be, with its outcome posted back to the command's process.
#pragma once

#include <windows.h>

// For WM_OUTSIDECOMMAND with a switch command at rest (the event table keeps it otherwise):
// lets the sender go at once, switches when the command asks for it, posts the outcome to the
// reply window in `reply`, and returns kCommandTaken; 0 for a command it does not know.
LRESULT OnOutsideCommand(HWND window, WPARAM command, LPARAM reply, WNDPROC procedure);
