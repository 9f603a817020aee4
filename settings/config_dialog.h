// The configuration dialog: four modifier boxes and the key list.
#pragma once

#include <windows.h>

// The tray menu's Configuration command. The hotkey is unregistered while the dialog is open;
// OK stores, writes and registers the new one. A second command while the dialog is open
// brings that dialog to the front.
void RunConfiguration(HWND mainWindow);
INT_PTR CALLBACK ConfigDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void InitConfigDialog(HWND dialog);
// Builds the code and display name from the controls into the settings record. False, with
// the record untouched, when no key is selected.
bool ReadConfigDialog(HWND dialog);
