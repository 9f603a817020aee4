#include "app/app_state.h"
#include "app/resource.h"
#include "platform/shell_notify.h"
#include "platform/window_system.h"
#include "tray/icon_size.h"
#include "tray/tray.h"
#include "tray/tray_texts.h"

#include <versionhelpers.h>

int g_trayRetriesLeft = 0;
HICON g_trayIcon = nullptr;
int g_trayIconSize = 0;

using ScaledIconLoader = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

// LoadIconWithScaleDown (comctl32 6, Windows 6.0 on) makes a size the icon lacks (20 px at
// 125 %) from the next larger image; LoadImageW stretches the nearest one, blurred. Taken at
// run time: Basic also starts on Windows 5.0, and MinGW-w64's comctl32 library lacks it. The
// manifest's dependency makes the bare name the side-by-side comctl32 6, found before any
// folder; Windows before 6.0 keeps the plain load (Windows 5.0 would look beside the program).
static ScaledIconLoader FindScaledIconLoader() {
    if (!IsWindowsVistaOrGreater()) return nullptr;
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    if (!controls) return nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<ScaledIconLoader>(
        reinterpret_cast<void (*)()>(GetProcAddress(controls, "LoadIconWithScaleDown")));
}

static HICON LoadIconAtSize(int size) {
    static ScaledIconLoader scaledLoader = FindScaledIconLoader();
    HICON icon = nullptr;
    if (scaledLoader &&
        SUCCEEDED(scaledLoader(g_instance, MAKEINTRESOURCEW(IDI_APP), size, size, &icon))) {
        return icon;
    }
    return static_cast<HICON>(
        LoadImageW(g_instance, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, size, size, 0));
}

// The image at the size the shell draws now: one it has to stretch is blurred above 100 %.
// Not a shared image: the system may hand one out at the size first asked for, whatever the
// size asked now. *replaced is the image of an earlier scale, to be destroyed once the new one
// is with the shell.
static HICON TrayIconAtSystemScale(HICON* replaced) {
    *replaced = nullptr;
    int size = SmallIconSizeAt(platform::SystemDpi());
    if (g_trayIcon && size == g_trayIconSize) return g_trayIcon;
    HICON icon = LoadIconAtSize(size);
    if (!icon) return g_trayIcon;  // the one before, if any, rather than none
    *replaced = g_trayIcon;
    g_trayIcon = icon;
    g_trayIconSize = size;
    return icon;
}

void PrepareTrayIconData(HWND window, NOTIFYICONDATAW* data) {
    ZeroMemory(data, sizeof(*data));
    data->cbSize = sizeof(*data);
    data->hWnd = window;
}

void AddPreparedTrayIcon(NOTIFYICONDATAW* data) {
    HICON replaced = nullptr;
    data->hIcon = TrayIconAtSystemScale(&replaced);
    data->uCallbackMessage = WM_TRAYNOTIFY;
    data->uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    if (data->szInfo[0] != L'\0') {
        CopyTrayText(data->szInfoTitle, ARRAYSIZE(data->szInfoTitle), g_titleText);
        data->uFlags |= NIF_INFO;
    }
    if (platform::NotifyShell(NIM_ADD, data)) {
        StopTrayRetries(data->hWnd);
    } else {
        // At log-on the shell may not be ready yet: the icon is added again on a timer.
        StartTrayRetries(data->hWnd);
    }
    if (replaced) DestroyIcon(replaced);
}

void StartTrayRetries(HWND window) {
    // A try that fails again, or the last one, does not start the two minutes over.
    if (g_trayRetriesLeft != 0) return;
    g_trayRetriesLeft = kTrayRetryCount;
    platform::StartTimer(window, kTrayRetryTimer, kTrayRetryMs);
}

void StopTrayRetries(HWND window) {
    if (g_trayRetriesLeft > 0) platform::StopTimer(window, kTrayRetryTimer);
    g_trayRetriesLeft = 0;
}

bool TakeTrayRetry(HWND window, WPARAM timerId) {
    if (timerId != kTrayRetryTimer || g_trayRetriesLeft <= 0) return false;
    if (--g_trayRetriesLeft == 0) {
        platform::StopTimer(window, kTrayRetryTimer);
        g_trayRetriesLeft = kTrayRetriesGivenUp;
    }
    return true;
}

void RemoveTrayIcon(HWND window) {
    NOTIFYICONDATAW data;
    PrepareTrayIconData(window, &data);
    platform::NotifyShell(NIM_DELETE, &data);
}
