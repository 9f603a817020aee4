// The shell's own programs, whose full-screen windows (the Start menu, search, Task View, the
// lock screen) are part of Windows and never anybody's slide show.
#pragma once

// True when the path's file name is one of the shell's programs, in any letter case; a path
// with a folder or without one alike.
bool IsShellProgramPath(const wchar_t* imagePath);
