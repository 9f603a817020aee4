// Who is in front of the slide show, and where the keyboard goes after a switch: both editions.
#pragma once

#include <windows.h>

// True when the presenter has gone to another program over the shown slide show (Alt + Tab, a
// click, Win + D): the foreground window is another program's, neither a tool window nor a
// top-most pop-up (a chat pop-up, a notification), and covers at least half of the slide show.
// A press then brings the slide show back in front instead of hiding it.
bool IsCoveredByAnotherProgram(HWND slideShow);

// After a hide: the keyboard goes back to the program the presenter was in before the press
// (`before`), else to the shell's desktop, and never to a window of the slide show's program,
// where the remote's next key would turn the hidden slides.
void HandKeyboardOnAfterHide(HWND slideShow, HWND before);
