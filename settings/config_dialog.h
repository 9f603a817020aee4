// The configuration dialog: four modifier boxes and the key list.
#pragma once

#include <windows.h>

#include "settings/key_names.h"

// The tray menu's Configuration command. The hotkey is unregistered while the dialog is open;
// OK stores, writes and registers the new one, and refuses (with a warning, the dialog left
// open) a key that may not stand alone when no modifier is ticked. A second command while the
// dialog is open brings that dialog to the front.
void RunConfiguration(HWND mainWindow);
INT_PTR CALLBACK ConfigDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void InitConfigDialog(HWND dialog);

// What the controls hold: the ticked modifiers and, when a row is selected, its key.
struct ConfigChoice {
    UINT modifiers;
    bool hasKey;
    UINT virtualKey;
    wchar_t keyName[kKeyNameCapacity];
};

// Reads the controls; the settings record is left alone.
ConfigChoice ReadConfigDialog(HWND dialog);
