#pragma once

#include <windows.h>

// Room for any executable path the system can report.
constexpr DWORD kModulePathCapacity = 32768;
constexpr DWORD kSettingsPathCapacity = kModulePathCapacity + 4;  // and ".ini"

// Turns the executable path that GetModuleFileNameW copied (its return value `copied`, into a
// buffer of `moduleCapacity`) into the settings file path. A failed or cut-off module path
// gives an empty settings path and false: no file is then read or written beside a wrong name.
bool BuildSettingsPath(const wchar_t* modulePath, DWORD copied, DWORD moduleCapacity,
                       wchar_t* settingsPath, size_t settingsCapacity);

// The presenter's own settings file: `appData`\Veilcast\ and the file name of `besidePath`.
// False, and an empty path, without a folder or a name, or where the path would not fit.
bool BuildPresenterSettingsPath(const wchar_t* appData, const wchar_t* besidePath, wchar_t* path,
                                size_t capacity);
// The folder of the presenter's own file (the path up to its last backslash).
bool PresenterSettingsFolder(const wchar_t* path, wchar_t* folder, size_t capacity);
