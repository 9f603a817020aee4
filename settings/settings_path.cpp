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

static const wchar_t* FileNameOf(const wchar_t* path) {
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p != L'\0'; ++p) {
        if (*p == L'\\' || *p == L'/') name = p + 1;
    }
    return name;
}

bool BuildPresenterSettingsPath(const wchar_t* appData, const wchar_t* besidePath, wchar_t* path,
                                size_t capacity) {
    path[0] = L'\0';
    const wchar_t* name = FileNameOf(besidePath);
    if (appData[0] == L'\0' || name[0] == L'\0') return false;
    if (FAILED(StringCchPrintfW(path, capacity, L"%s\\Veilcast\\%s", appData, name))) {
        path[0] = L'\0';
        return false;
    }
    return true;
}

bool PresenterSettingsFolder(const wchar_t* path, wchar_t* folder, size_t capacity) {
    folder[0] = L'\0';
    const wchar_t* name = FileNameOf(path);
    if (name == path) return false;
    size_t length = static_cast<size_t>(name - path) - 1;
    if (FAILED(StringCchCopyNW(folder, capacity, path, length))) {
        folder[0] = L'\0';
        return false;
    }
    return true;
}
