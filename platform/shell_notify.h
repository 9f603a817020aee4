// The notification-area call, apart so that tests can record what reaches the shell.
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace platform {

// False when the shell refused it (an add before the shell is ready, say).
bool NotifyShell(DWORD message, NOTIFYICONDATAW* data);

}  // namespace platform
