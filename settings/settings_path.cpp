#include "settings/settings_path.h"

#include <strsafe.h>

bool BuildSettingsPath(const wchar_t* modulePath, DWORD copied, DWORD moduleCapacity,
                       wchar_t* settingsPath, size_t settingsCapacity) {
    settingsPath[0] = L'\0';
    // GetModuleFileNameW reports a cut-off path by filling the whole buffer.
    if (copied == 0 || copied >= moduleCapacity) return false;
    if (FAILED(StringCchCopyNW(settingsPath, settingsCapacity, modulePath, copied)) ||
        FAILED(StringCchCatW(settingsPath, settingsCapacity, L".ini"))) {
        settingsPath[0] = L'\0';
        return false;
    }
    return true;
}
