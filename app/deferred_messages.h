// The phase the program is in, and the messages that wait for its end. A switch (and the tray
// menu) lets other threads' sent messages in while it waits on another program; the event
// table says which are handled at once, which wait until it is over, and which are dropped.
#pragma once

#include <windows.h>

#include "app/switch_phase.h"

// A switch, the tray menu or the program's end begins.
void BeginPhase(SwitchPhase phase);
SwitchPhase CurrentPhase();
// Moves the running switch on; false, and nothing changes, once it was called off.
bool MoveSwitchTo(SwitchPhase next);
// Back at rest (or, once the session has ended, never again at rest): each message that waited
// is handed to `procedure`, in the order they came, for as long as the window exists; an end
// that waited drops what would only delay it. Presses the system posted meanwhile come after
// it, to a window that has gone or to a session that has ended.
void EndPhaseAndReplay(HWND window, WNDPROC procedure);
// Consults the table for the message in the current phase and does what it says; true when
// the message is not to be handled now (`answer` is then what to return).
bool TakenByThePhase(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);
// Whether a message that ends the program is waiting: a switch then tells nothing more.
bool EndIsWaiting();
