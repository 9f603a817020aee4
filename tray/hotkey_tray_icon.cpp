// The full edition's icon names the hotkey in force in its tooltip and balloon, and warns when
// pressing it would do nothing, when the choice will not survive the run, or when a press could
// not switch the slide show.
#include <windows.h>
#include <strsafe.h>

#include "app/app_state.h"
#include "app/resource.h"
#include "app/ui_texts.h"
#include "platform/shell_notify.h"
#include "settings/hotkey_setting.h"
#include "switching/slide_show.h"
#include "tray/presenter_notice.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

// Deletes the icon and fills in the tooltip in force; returns the hotkey notice it names.
static HotkeyNotice DeleteIconAndFormatTip(HWND window, NOTIFYICONDATAW* data) {
    PrepareTrayIconData(window, data);
    platform::NotifyShell(NIM_DELETE, data);
    HotkeyNotice notice = ChooseHotkeyNotice(g_hotkeyHeld, g_settingsUnsaved);
    FormatTrayTip(data->szTip, ARRAYSIZE(data->szTip), g_titleText,
                  g_hotkeySetting.hotkeyDisplayName, notice);
    return notice;
}

static void ReAddTrayIcon(HWND window, bool balloonWhenReady) {
    NOTIFYICONDATAW data;
    HotkeyNotice notice = DeleteIconAndFormatTip(window, &data);
    if (notice == HotkeyNotice::Ready && !balloonWhenReady) {
        AddPreparedTrayIcon(&data);
        return;
    }
    FormatBalloonText(data.szInfo, ARRAYSIZE(data.szInfo), g_hotkeySetting.hotkeyDisplayName,
                      notice);
    data.dwInfoFlags = BalloonIconFlags(notice);
    AddPreparedTrayIcon(&data);
}

void AddTrayIcon(HWND window) { ReAddTrayIcon(window, true); }

void AddTrayIconQuietly(HWND window) { ReAddTrayIcon(window, false); }

void TellSwitchOutcome(HWND window, SwitchOutcome outcome, HWND slideShow) {
    // A notice of an earlier press would still tell the presenter to press again.
    if (outcome == SwitchOutcome::Done) {
        RemovePresenterNotice();
        return;
    }
    NOTIFYICONDATAW data;
    DeleteIconAndFormatTip(window, &data);
    LoadSwitchOutcomeText(data.szInfo, ARRAYSIZE(data.szInfo), outcome);
    data.dwInfoFlags = NIIF_WARNING;
    AddPreparedTrayIcon(&data);
    ShowPresenterNotice(data.szInfo, slideShow);
}

void TellWhereTheChoiceWent(HWND window) {
    NOTIFYICONDATAW data;
    HotkeyNotice notice = DeleteIconAndFormatTip(window, &data);
    // A hotkey that does nothing still says so first.
    if (notice == HotkeyNotice::Unavailable) {
        FormatBalloonText(data.szInfo, ARRAYSIZE(data.szInfo), g_hotkeySetting.hotkeyDisplayName,
                          notice);
        data.dwInfoFlags = BalloonIconFlags(notice);
    } else {
        wchar_t format[256] = L"";
        LoadText(IDS_SAVED_FOR_PRESENTER, format, ARRAYSIZE(format));
        // The texts go in as arguments, never as a format.
        StringCchPrintfW(data.szInfo, ARRAYSIZE(data.szInfo), format,
                         g_hotkeySetting.hotkeyDisplayName, g_settingsPath);
    }
    AddPreparedTrayIcon(&data);
}
