// The notification-area call, apart so that tests can record what reaches the shell.
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace platform {

void NotifyShell(DWORD message, NOTIFYICONDATAW* data);

}  // namespace platform
