#include "doubles/recording_shell.h"

#include "doubles/fake_desktop.h"
#include "platform/shell_notify.h"

namespace fake {

std::vector<ShellCall>& ShellCalls() {
    static std::vector<ShellCall> calls;
    return calls;
}

int& ShellAddsToRefuse() {
    static int count = 0;
    return count;
}

}  // namespace fake

namespace platform {

bool NotifyShell(DWORD message, NOTIFYICONDATAW* data) {
    fake::ShellCalls().push_back({message, *data});
    fake::Record(message == NIM_ADD      ? "NotifyShell(add)"
                 : message == NIM_DELETE ? "NotifyShell(delete)"
                                         : "NotifyShell(other)");
    if (message != NIM_ADD || fake::ShellAddsToRefuse() == 0) return true;
    --fake::ShellAddsToRefuse();
    return false;
}

}  // namespace platform
