// Veilcast Basic: Win + H hides the running slide show and brings it back.
#include <windows.h>

#include "app/app_state.h"
#include "app/message_filter.h"
#include "app/message_loop.h"
#include "app/resource.h"
#include "basic/basic.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    LoadStringW(instance, IDS_TITLE, g_titleText, kShellTextCapacity);
    LoadStringW(instance, IDS_CLASS, g_classNameText, kShellTextCapacity);
    basic::RegisterMainClass(instance);
    g_instance = instance;
    g_mainWindow =
        CreateWindowExW(0, g_classNameText, g_titleText, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                        CW_USEDEFAULT, 0, nullptr, nullptr, instance, nullptr);
    if (!g_mainWindow) return 0;
    const UINT fromTheShell[] = {WM_TASKBARCREATED};
    LetThroughWhenElevated(g_mainWindow, fromTheShell);
    basic::RegisterFixedHotkey(g_mainWindow);
    basic::AddTrayIcon(g_mainWindow, true);
    ShowWindow(g_mainWindow, SW_HIDE);
    return RunMessageLoop(g_mainWindow);
}
