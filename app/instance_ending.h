// The mark of a copy that has begun to end, which a new start reads on its main window.
#pragma once

#include <windows.h>

// The property on the main window of a copy that has begun to end.
constexpr const wchar_t* kEndingProperty = L"VeilcastEnding";

// Called first thing when the program begins to end (Exit, a close, the window's destruction,
// or one of them kept until a switch is over): from then on a new start does not take this
// copy for a running one.
void MarkInstanceEnding(HWND mainWindow);
// The last step of the window's destruction: a window must not keep its properties past it. A
// start that finds the window in the moments left sees it go while it watches.
void ForgetInstanceEnding(HWND mainWindow);
