// Veilcast: one hotkey hides the running slide show behind a black fade, and brings it back.
#include <windows.h>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/resource.h"
#include "app/single_instance.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    LoadStringW(instance, IDS_TITLE, g_titleText, kShellTextCapacity);
    LoadStringW(instance, IDS_CLASS, g_classNameText, kShellTextCapacity);

    // One instance: a second start asks the running one to show its icon again, and ends.
    if (!TakeSingleInstance(g_classNameText)) return kExitAnotherInstance;

    RegisterMainClass(instance);
    if (!StartInstance(instance)) return 0;
    return RunMessageLoop(g_mainWindow);
}
