#include "app/outside_command.h"

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/deferred_messages.h"
#include "app/resource.h"
#include "platform/window_system.h"
#include "switching/foreground.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"
#include "tray/tray.h"

static int CodeOf(SwitchOutcome outcome) {
    return outcome == SwitchOutcome::Done ? kCommandDone : kCommandNotDone;
}

// In the phase of a switch, so that what comes meanwhile waits as it waits for a press.
static int CarryOut(HWND window, WPARAM command) {
    // An end queued behind the command comes first, as it does behind a press.
    if (platform::EndIsQueued(g_mainWindow, CMD_EXIT)) return kCommandNotDone;
    SwitchIntent intent = command == kCommandHide   ? SwitchIntent::Hide
                          : command == kCommandShow ? SwitchIntent::Show
                                                    : SwitchIntent::Press;
    SwitchTarget target = FindSwitchTarget(intent);
    // The lookup reads other programs' windows, which lets sent messages in: an end that came
    // meanwhile has asked back what was hidden, and nothing may be asked of it behind that.
    if (CurrentPhase() == SwitchPhase::CalledOff) return kCommandNotDone;
    if (!platform::IsWindow(target.window)) {
        return command == kCommandShow ? kCommandDone : kCommandNoSlideShow;
    }
    // Nothing to switch, but a program that is slower than the switch may still be carrying out
    // the one before: what the command wants is asked once more, after it.
    bool shown = IsShownOnScreen(target.window);
    if (command == kCommandHide && !shown) {
        if (!platform::IsWindowVisible(target.window)) {
            AskShowCommand(target.window, SW_HIDE);
            // The show before may have given it the keyboard already: when the hide lands,
            // Windows would hand it on within the slide show's program (its presenter view).
            HWND front = platform::GetForegroundWindow();
            if (platform::WindowProcessId(front) == platform::WindowProcessId(target.window)) {
                HandKeyboardOnAfterHide(target.window, nullptr);
            }
        }
        return kCommandDone;
    }
    if (command == kCommandShow && shown) {
        AskShowCommand(target.window, SW_SHOWNA);
        return kCommandDone;
    }
    HWND slideShow = nullptr;
    SwitchOutcome outcome = ToggleSlideShow(&slideShow, intent);
    // The program ends: whatever the switch did, the end shows the slide show again.
    if (EndIsWaiting() || CurrentPhase() == SwitchPhase::CalledOff) return kCommandNotDone;
    TellSwitchOutcome(window, outcome, slideShow);
    return CodeOf(outcome);
}

LRESULT OnOutsideCommand(HWND window, WPARAM command, LPARAM reply, WNDPROC procedure) {
    if (!g_takesOutsideCommands || !IsSwitchCommand(command)) return 0;
    // A command kept behind a long switch may outlive its sender's wait: that sender has
    // reported it as not done and taken its reply window with it, so it is not carried out.
    if (!IsWindow(reinterpret_cast<HWND>(reply))) return kCommandTaken;
    // The sender waits for the outcome, not for the switch: it is let go now.
    if ((InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_REPLIED)) == ISMEX_SEND) {
        ReplyMessage(kCommandTaken);
    }
    BeginPhase(SwitchPhase::Starting);
    int code = CarryOut(window, command);
    PostCommandOutcome(reply, code);
    EndPhaseAndReplay(window, procedure);
    return kCommandTaken;
}
