#include "platform/shell_notify.h"

namespace platform {

void NotifyShell(DWORD message, NOTIFYICONDATAW* data) { ::Shell_NotifyIconW(message, data); }

}  // namespace platform
