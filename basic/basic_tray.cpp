#include "app/app_state.h"
#include "basic/basic.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

namespace basic {

void AddTrayIcon(HWND window, bool balloonWhenHeld) {
    NOTIFYICONDATAW data;
    PrepareTrayIconData(window, &data);
    HotkeyNotice notice = g_hotkeyHeld ? HotkeyNotice::Ready : HotkeyNotice::Unavailable;
    if (notice == HotkeyNotice::Ready) {
        CopyTrayText(data.szTip, ARRAYSIZE(data.szTip), g_titleText);
        if (balloonWhenHeld) {
            FormatBalloonText(data.szInfo, ARRAYSIZE(data.szInfo), kHotkeyName, notice);
        }
    } else {
        FormatTrayTip(data.szTip, ARRAYSIZE(data.szTip), g_titleText, kHotkeyName, notice);
        FormatBasicUnavailableText(data.szInfo, ARRAYSIZE(data.szInfo), kHotkeyName);
    }
    data.dwInfoFlags = BalloonIconFlags(notice);
    AddPreparedTrayIcon(&data);
}

}  // namespace basic
