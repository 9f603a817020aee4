#include "platform/shell_notify.h"

namespace platform {

bool NotifyShell(DWORD message, NOTIFYICONDATAW* data) {
    return ::Shell_NotifyIconW(message, data) != FALSE;
}

}  // namespace platform
