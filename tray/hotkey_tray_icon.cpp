// The full edition's icon names the hotkey in force in its tooltip and balloon.
#include "app/app_state.h"
#include "platform/shell_notify.h"
#include "settings/hotkey_setting.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

void AddTrayIcon(HWND window) {
    NOTIFYICONDATAW data;
    PrepareTrayIconData(window, &data);
    platform::NotifyShell(NIM_DELETE, &data);
    FormatTrayTip(data.szTip, ARRAYSIZE(data.szTip), g_titleText,
                  g_hotkeySetting.hotkeyDisplayName);
    FormatBalloonText(data.szInfo, ARRAYSIZE(data.szInfo), g_hotkeySetting.hotkeyDisplayName);
    AddPreparedTrayIcon(&data);
}
