#pragma once

#include <windows.h>

// An elevated program's windows receive no messages from the shell or from a program that is
// not elevated (a second start) unless it lets them through; nothing is changed otherwise.
void LetThroughWhenElevated(HWND window, const UINT* messages, int count);

template <int Count>
void LetThroughWhenElevated(HWND window, const UINT (&messages)[Count]) {
    LetThroughWhenElevated(window, messages, Count);
}
