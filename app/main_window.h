// The full edition's window class, main window and window procedure.
#pragma once

#include <windows.h>

void RegisterMainClass(HINSTANCE instance);
// Reads the settings, creates the hidden main window, registers the hotkey and adds the tray
// icon. False when the main window could not be created.
bool StartInstance(HINSTANCE instance);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
