// Records what reaches the shell's notification area instead of calling it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace fake {

struct ShellCall {
    DWORD message;
    NOTIFYICONDATAW data;
};

std::vector<ShellCall>& ShellCalls();
// The next this many adds fail, as before the shell is ready at log-on.
int& ShellAddsToRefuse();

}  // namespace fake
