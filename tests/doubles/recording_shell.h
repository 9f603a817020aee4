// Records what reaches the shell's notification area instead of calling it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace fake {

struct ShellCall {
    DWORD message;
    NOTIFYICONDATAW data;
    // The width and height of data.hIcon's image as it was handed over; 0 x 0 without one.
    SIZE iconSize;
};

std::vector<ShellCall>& ShellCalls();
// The next this many adds fail, as before the shell is ready at log-on.
int& ShellAddsToRefuse();
// The pixel size of an icon's image, read as the shell would read it.
SIZE IconSizeOf(HICON icon);

}  // namespace fake
