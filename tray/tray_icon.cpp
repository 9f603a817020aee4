#include "app/app_state.h"
#include "app/resource.h"
#include "platform/shell_notify.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

void PrepareTrayIconData(HWND window, NOTIFYICONDATAW* data) {
    ZeroMemory(data, sizeof(*data));
    data->cbSize = sizeof(*data);
    data->hWnd = window;
}

void AddPreparedTrayIcon(NOTIFYICONDATAW* data) {
    data->hIcon = static_cast<HICON>(
        LoadImageW(g_instance, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, 16, 16, LR_SHARED));
    data->uCallbackMessage = WM_TRAYNOTIFY;
    data->uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    if (data->szInfo[0] != L'\0') {
        CopyTrayText(data->szInfoTitle, ARRAYSIZE(data->szInfoTitle), g_titleText);
        data->uFlags |= NIF_INFO;
    }
    platform::NotifyShell(NIM_ADD, data);
}

void RemoveTrayIcon(HWND window) {
    NOTIFYICONDATAW data;
    PrepareTrayIconData(window, &data);
    platform::NotifyShell(NIM_DELETE, &data);
}
