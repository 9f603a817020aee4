#include "doubles/recording_shell.h"

#include "platform/shell_notify.h"

namespace fake {

std::vector<ShellCall>& ShellCalls() {
    static std::vector<ShellCall> calls;
    return calls;
}

}  // namespace fake

namespace platform {

void NotifyShell(DWORD message, NOTIFYICONDATAW* data) {
    fake::ShellCalls().push_back({message, *data});
}

}  // namespace platform
