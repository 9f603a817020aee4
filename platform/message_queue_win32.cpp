#include "platform/window_system.h"

// The program's own queue, read the same way by the program and by the tests that post to a
// real main window of theirs as the system does.
namespace platform {

bool EndIsQueued(HWND window, WORD exitCommand) {
    MSG message;
    // A quit comes out of any of these peeks, and is an end too.
    if (::PeekMessageW(&message, window, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) return true;
    if (::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return true;
    return ::PeekMessageW(&message, window, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) &&
           (message.message == WM_QUIT || LOWORD(message.wParam) == exitCommand);
}

}  // namespace platform
