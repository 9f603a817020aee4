// The hotkey in force, its settings file and its registration.
#pragma once

#include <windows.h>

#include "settings/settings_path.h"

constexpr int kDisplayNameCapacity = 100;  // 99 characters and the zero
constexpr int HOTKEY_ID = 0;

struct HotkeySetting {
    int hotkeyCode;
    wchar_t hotkeyDisplayName[kDisplayNameCapacity];
};

extern HotkeySetting g_hotkeySetting;
// The settings file in force: the presenter's own file when there is one, else the file beside
// the program. Empty when the executable's path could not be had whole: the program then runs
// on the defaults and never touches a settings file.
extern wchar_t g_settingsPath[kSettingsPathCapacity];
// The file beside the program (the administrator's) and the presenter's own file,
// %APPDATA%\Veilcast\ with the same name (empty when either cannot be had).
extern wchar_t g_besideSettingsPath[kSettingsPathCapacity];
extern wchar_t g_presenterSettingsPath[kSettingsPathCapacity];
// Set when the last write could not go into the file beside the program and went into the
// presenter's own file, which is in force from then on.
extern bool g_settingsMovedToPresenter;
// The open configuration dialog, or null.
extern HWND g_configDialog;
// Set when the program is to end as soon as the open dialog has returned.
extern bool g_endAfterConfiguration;
// Whether the system gave the main window the hotkey at its last registration. The dialog's
// own unregistering leaves it alone: the tray keeps naming the state from before the dialog.
extern bool g_hotkeyHeld;
// Whether the last OK's choice could not be written: it then lasts only for this run.
extern bool g_settingsUnsaved;

// Builds both settings paths and reads the record: from the file beside the executable, and
// then from the presenter's own file when there is one and it names a hotkey.
void LoadHotkeySetting();
// Writes into the settings file in force with `write`; where that is the file beside the
// program and it cannot be written, into the presenter's own file (its folder made), which is
// in force from then on. False when neither could be written.
bool WriteSettings(bool (*write)(const wchar_t* path, const void* data), const void* data);
// Reads the record from `path`, taking the default code for a missing code. A stored VK_PRINT
// is read as PrintScreen; a missing display name is composed from the code as the dialog
// composes it. Nothing is written.
void ReadHotkeySetting(const wchar_t* path);
// Writes both keys of the record to the settings file. False when either could not be
// written, or there is no settings file to write.
bool SaveHotkeySetting();
// Registers the code in force on the main window; returns (and keeps) whether it is held.
bool RegisterConfiguredHotkey(HWND mainWindow);
// A hotkey that another program held may have been freed since: try it again, unless the
// configuration dialog is open and has the hotkey unregistered on purpose.
void RetryHotkeyIfNotHeld(HWND mainWindow);
// Replaces the display name with "Win + Shift + Ctrl + Alt + " (the flags set) and the key name.
void ComposeHotkeyDisplayName(UINT modifiers, const wchar_t* keyName);
// Replaces the display name with the one the dialog would compose for the code ("F9",
// "Ctrl + Alt + PrintScreen"); the default name for a key the list does not offer.
void NameHotkeyCode(int code);
