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

SIZE IconSizeOf(HICON icon) {
    SIZE size = {0, 0};
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info)) return size;
    BITMAP bitmap = {};
    if (GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap)) {
        size.cx = bitmap.bmWidth;
        // A monochrome icon's mask holds the image and the mask, one above the other.
        size.cy = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return size;
}

}  // namespace fake

namespace platform {

bool NotifyShell(DWORD message, NOTIFYICONDATAW* data) {
    fake::ShellCalls().push_back({message, *data, fake::IconSizeOf(data->hIcon)});
    fake::Record(message == NIM_ADD      ? "NotifyShell(add)"
                 : message == NIM_DELETE ? "NotifyShell(delete)"
                                         : "NotifyShell(other)");
    if (message != NIM_ADD || fake::ShellAddsToRefuse() == 0) return true;
    --fake::ShellAddsToRefuse();
    return false;
}

}  // namespace platform
