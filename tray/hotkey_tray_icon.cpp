// The full edition's icon names the hotkey in force in its tooltip and balloon, and warns when
// pressing it would do nothing or when the choice will not survive the run.
#include "app/app_state.h"
#include "platform/shell_notify.h"
#include "settings/hotkey_setting.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

void AddTrayIcon(HWND window) {
    NOTIFYICONDATAW data;
    PrepareTrayIconData(window, &data);
    platform::NotifyShell(NIM_DELETE, &data);
    HotkeyNotice notice = ChooseHotkeyNotice(g_hotkeyHeld, g_settingsUnsaved);
    const wchar_t* name = g_hotkeySetting.hotkeyDisplayName;
    FormatTrayTip(data.szTip, ARRAYSIZE(data.szTip), g_titleText, name, notice);
    FormatBalloonText(data.szInfo, ARRAYSIZE(data.szInfo), name, notice);
    data.dwInfoFlags = BalloonIconFlags(notice);
    AddPreparedTrayIcon(&data);
}
