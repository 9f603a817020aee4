// Windows' restart of a program that an update (the Restart Manager) or a restart of the
// computer ended. Its own file: Basic, which runs on systems without it, never links it.
#pragma once

#include <windows.h>

namespace platform {

// RegisterApplicationRestart: the command line the copy started again gets, and RESTART_NO_*
// flags for the cases in which it is not started again.
bool RegisterForRestart(const wchar_t* commandLine, DWORD flags);

}  // namespace platform
