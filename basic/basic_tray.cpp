#include "app/app_state.h"
#include "basic/basic.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

namespace basic {

void AddTrayIcon(HWND window) {
    NOTIFYICONDATAW data;
    PrepareTrayIconData(window, &data);
    CopyTrayText(data.szTip, ARRAYSIZE(data.szTip), g_titleText);
    CopyTrayText(data.szInfo, ARRAYSIZE(data.szInfo), kBalloonText);
    AddPreparedTrayIcon(&data);
}

}  // namespace basic
