// Veilcast: one hotkey hides the running slide show behind a black fade, and brings it back.
#include <windows.h>

#include "app/app_state.h"
#include "app/command_line.h"
#include "app/command_protocol.h"
#include "app/command_sender.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/resource.h"
#include "app/single_instance.h"

static WPARAM CommandOf(CommandLineSwitch given) {
    switch (given) {
    case CommandLineSwitch::Toggle:
        return kCommandToggle;
    case CommandLineSwitch::Hide:
        return kCommandHide;
    case CommandLineSwitch::Show:
        return kCommandShow;
    default:
        return kCommandExit;
    }
}

// The line after the program's name, under the system's own name for it.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR lpCmdLine, int) {
    LoadStringW(instance, IDS_TITLE, g_titleText, kShellTextCapacity);
    LoadStringW(instance, IDS_CLASS, g_classNameText, kShellTextCapacity);

    // A switch is a command for the running copy (or one started for it), never a second start.
    CommandLineSwitch given = ParseCommandLine(lpCmdLine);
    switch (given) {
    case CommandLineSwitch::None:
        break;
    case CommandLineSwitch::Usage:
        ShowCommandUsage(g_titleText);
        return kCommandDone;
    case CommandLineSwitch::Invalid:
        return kCommandBadSwitch;
    default:
        return RunOutsideCommand(CommandOf(given), g_classNameText);
    }

    // One instance: a second start asks the running one to show its icon again, and ends.
    if (!TakeSingleInstance(g_classNameText)) return kExitAnotherInstance;

    RegisterMainClass(instance);
    if (!StartInstance(instance)) return 0;
    return RunMessageLoop(g_mainWindow);
}
