// While a switch runs, the program lets other threads' sent messages in (it waits on another
// program). Those that would end the program or start a second switch wait here until the
// switch is over, so that nothing ever stops half-way.
#pragma once

#include <windows.h>

void BeginSwitch();
// Ends the switch and hands each message that waited to `procedure`, in the order they came,
// for as long as the window exists.
void EndSwitchAndReplay(HWND window, WNDPROC procedure);
// During a switch: keeps the message for later when it must wait, and gives the answer to
// return now. False when the message is to be handled as usual.
bool DeferDuringSwitch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);
// Whether a message that ends the program is waiting: a switch then tells nothing more.
bool EndIsWaiting();
