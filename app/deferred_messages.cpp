#include "app/deferred_messages.h"

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/event_table.h"
#include "app/instance_ending.h"
#include "app/resource.h"
#include "platform/window_system.h"
#include "switching/slide_show.h"

void BeginPhase(SwitchPhase phase) { g_switchPhase = phase; }

SwitchPhase CurrentPhase() { return g_switchPhase; }

bool MoveSwitchTo(SwitchPhase next) {
    if (g_switchPhase == SwitchPhase::CalledOff) return false;
    g_switchPhase = next;
    return true;
}

static bool Waits(ShellEvent event) {
    for (int i = 0; i < g_deferredCount; ++i) {
        const DeferredMessage& entry = g_deferredMessages[i];
        if (EventOf(entry.message, entry.wParam, entry.lParam) == event) return true;
    }
    return false;
}

static void Keep(UINT message, WPARAM wParam, LPARAM lParam) {
    ShellEvent event = EventOf(message, wParam, lParam);
    // A start that comes meanwhile must not take this copy for one that goes on running.
    if (event == ShellEvent::Exit || event == ShellEvent::Close) MarkInstanceEnding(g_mainWindow);
    DeferredMessage entry = {message, wParam, lParam};
    if (g_deferredCount < kDeferredCapacity) {
        g_deferredMessages[g_deferredCount++] = entry;
    } else if (EndsTheProgram(event)) {
        // A flood of presses must not crowd out the end of the program.
        DeferredMessage& last = g_deferredMessages[kDeferredCapacity - 1];
        DeclineSwitchCommand(last.message, last.wParam, last.lParam);
        last = entry;
    } else {
        // A command's process waits for its outcome: one that is not kept is told so.
        DeclineSwitchCommand(message, wParam, lParam);
    }
}

// Windows may end the process as soon as the session's end has been answered: the slide show
// must be on its way back by then. Asked without waiting, so that a busy program holds nothing.
static void AskTheSlideShowBack(bool evenIfShown) {
    HWND window = g_switchingWindow;
    if (!platform::IsWindow(window)) return;
    if (!evenIfShown && platform::IsWindowVisible(window)) return;
    AskShowCommand(window, ShowCommandFor(window));
}

bool TakenByThePhase(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    ShellEvent event = EventOf(message, wParam, lParam);
    // A command's process is told that its command was taken, whenever it is carried out.
    bool command =
        message == WM_OUTSIDECOMMAND && (event == ShellEvent::Command || event == ShellEvent::Exit);
    *answer = command ? kCommandTaken : 0;
    SwitchPhase phase = g_switchPhase;
    switch (ReactionTo(phase, event)) {
    case Reaction::Handle:
        return false;
    case Reaction::HandleUnlessAnEndIsQueued:
        if (platform::EndIsQueued(g_mainWindow, CMD_EXIT)) return true;
        // A peek answers the messages other threads sent meanwhile, whatever it looks for: the
        // session's end may have come in it. The event then belongs to the phase it left.
        if (g_switchPhase != phase) return TakenByThePhase(message, wParam, lParam, answer);
        return false;
    case Reaction::Wait:
        Keep(message, wParam, lParam);
        return true;
    case Reaction::WaitOnce:
        if (!Waits(EventOf(message, wParam, lParam))) Keep(message, wParam, lParam);
        return true;
    case Reaction::Drop:
        return true;
    case Reaction::AnswerYes:
        *answer = TRUE;
        return true;
    case Reaction::CloseMenuAndWait:
        platform::CloseMenus();
        Keep(message, wParam, lParam);
        return true;
    case Reaction::CloseMenuAndHandle:
        platform::CloseMenus();
        return false;
    case Reaction::CallOffAndWait:
        // Nothing was asked of the slide show yet, and nothing will be; one that is hidden (a
        // show that was about to start) is asked back.
        g_switchPhase = SwitchPhase::CalledOff;
        // The session's end may be the last thing the program does: what an earlier switch hid
        // goes back now, also while the lookup has not found the window yet.
        if (!platform::IsWindow(g_switchingWindow) && g_askBackWhatIsHidden) {
            g_askBackWhatIsHidden();
        } else {
            AskTheSlideShowBack(false);
        }
        Keep(message, wParam, lParam);
        return true;
    case Reaction::AskBackAndWait:
        // Whatever was asked (a hide, a show) may still be on its way: the show goes after it.
        AskTheSlideShowBack(true);
        Keep(message, wParam, lParam);
        return true;
    case Reaction::AskBack:
        AskTheSlideShowBack(true);
        return true;
    case Reaction::Decline:
        DeclineSwitchCommand(message, wParam, lParam);
        return true;
    }
    return false;
}

bool EndIsWaiting() {
    for (int i = 0; i < g_deferredCount; ++i) {
        const DeferredMessage& entry = g_deferredMessages[i];
        if (EndsTheProgram(EventOf(entry.message, entry.wParam, entry.lParam))) return true;
    }
    return false;
}

void EndPhaseAndReplay(HWND window, WNDPROC procedure) {
    bool sessionEnded = EndsTheSession(g_switchPhase);
    bool endWaits = sessionEnded || EndIsWaiting();
    // Windows may end the process at any moment once the session's end has been answered.
    g_switchPhase = sessionEnded ? SwitchPhase::SessionEnded : SwitchPhase::Idle;
    g_switchingWindow = nullptr;
    // Taken out first: a replayed press runs a switch of its own, which keeps messages anew.
    DeferredMessage waiting[kDeferredCapacity];
    int count = g_deferredCount;
    for (int i = 0; i < count; ++i) waiting[i] = g_deferredMessages[i];
    g_deferredCount = 0;
    for (int i = 0; i < count; ++i) {
        const DeferredMessage& entry = waiting[i];
        // What is not carried out is still answered, when a command's process waits for it.
        if (!IsWindow(window) ||
            (endWaits && GivesWayToAnEnd(EventOf(entry.message, entry.wParam, entry.lParam)))) {
            DeclineSwitchCommand(entry.message, entry.wParam, entry.lParam);
            continue;
        }
        procedure(window, entry.message, entry.wParam, entry.lParam);
    }
}
