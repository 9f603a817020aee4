#include "app/instance_ending.h"

void MarkInstanceEnding(HWND mainWindow) {
    SetPropW(mainWindow, kEndingProperty, reinterpret_cast<HANDLE>(TRUE));
}

void ForgetInstanceEnding(HWND mainWindow) { RemovePropW(mainWindow, kEndingProperty); }
