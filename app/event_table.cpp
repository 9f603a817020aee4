#include "app/event_table.h"

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/resource.h"

namespace {

constexpr Reaction H = Reaction::Handle;
constexpr Reaction HQ = Reaction::HandleUnlessAnEndIsQueued;
constexpr Reaction W = Reaction::Wait;
constexpr Reaction W1 = Reaction::WaitOnce;
constexpr Reaction D = Reaction::Drop;
constexpr Reaction Y = Reaction::AnswerYes;
constexpr Reaction MW = Reaction::CloseMenuAndWait;
constexpr Reaction MH = Reaction::CloseMenuAndHandle;
constexpr Reaction CO = Reaction::CallOffAndWait;
constexpr Reaction AW = Reaction::AskBackAndWait;
constexpr Reaction AB = Reaction::AskBack;
constexpr Reaction DC = Reaction::Decline;

constexpr int kEvents = static_cast<int>(ShellEvent::Count);
constexpr int kPhases = static_cast<int>(SwitchPhase::Count);

// One row a phase, one column an event, in the order of their enumerations. A switch lets in
// only what other threads send; what it keeps waits for its end, so that nothing stops it
// half-way and no menu or dialog runs inside it. An end comes before anything that would delay
// it: one that comes before the hide was asked calls the switch off, and a press at rest gives
// way to an end queued behind it. The session's end may be the last thing the program does:
// whatever is hidden is asked back before it returns. The Restart Manager's close ends the
// program as a close does, but what is hidden is asked back at once, as at the session's end.
// clang-format off
constexpr Reaction kTable[][kEvents] = {
    //               Press TrayMenu TrayOther Exit Close Config QueryEnd Ends GoesOn RmClose Second Taskbar Display Command Other
    /* Idle */          {HQ, HQ, H, H,  H,  HQ, H, H,  H, H,  H, H, H, H,  H},
    /* Starting */      {W,  W1, H, CO, CO, W,  Y, CO, D, CO, H, H, H, W,  H},
    /* CalledOff */     {D,  D,  H, W,  W,  D,  Y, D,  D, W,  H, H, H, DC, H},
    /* HideFadingIn */  {W,  W1, H, CO, CO, W,  Y, CO, D, CO, H, H, H, W,  H},
    /* HideAsked */     {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* HideWaiting */   {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* HideLastQ */     {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* HideFadingOut */ {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* ShowFadingIn */  {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* ShowAsked */     {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* ShowWaiting */   {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* ShowLastQ */     {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* ShowFadingOut */ {W,  W1, H, W,  W,  W,  Y, AW, D, AW, H, H, H, W,  H},
    /* MenuOpen */      {MW, D,  H, MW, MW, MW, Y, MH, H, MW, H, H, H, MW, H},
    /* SessionEnding */ {D,  D,  H, W,  W,  D,  Y, D,  D, W,  H, H, H, DC, H},
    /* SessionEnded */  {D,  D,  H, H,  H,  D,  Y, D,  D, H,  H, H, H, DC, H},
    /* Ending */        {D,  D,  H, D,  D,  D,  Y, AB, D, AB, D, D, H, DC, H},
};
// clang-format on

const char* const kPhaseNames[] = {
    "Idle",          "Starting",    "CalledOff",        "HideFadingIn",
    "HideAsked",     "HideWaiting", "HideLastQuestion", "HideFadingOut",
    "ShowFadingIn",  "ShowAsked",   "ShowWaiting",      "ShowLastQuestion",
    "ShowFadingOut", "MenuOpen",    "SessionEnding",    "SessionEnded",
    "Ending"};
const char* const kEventNames[] = {
    "Press",         "TrayMenuPress",   "TrayOtherPress", "Exit",          "Close",
    "Configuration", "QueryEndSession", "SessionEnds",    "SessionGoesOn", "RestartManagerClose",
    "SecondStart",   "NewTaskbar",      "DisplayChange",  "Command",       "Other"};
// The names follow the enumerations, and the table has a row for every phase: a phase or an
// event added in one place only does not build. (A short row would be filled with Handle.)
static_assert(sizeof(kPhaseNames) / sizeof(kPhaseNames[0]) == kPhases, "a name a phase");
static_assert(sizeof(kEventNames) / sizeof(kEventNames[0]) == kEvents, "a name an event");
static_assert(sizeof(kTable) / sizeof(kTable[0]) == kPhases, "a row a phase");

}  // namespace

ShellEvent EventOf(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HOTKEY:
        return ShellEvent::Press;
    case WM_TRAYNOTIFY:
        return lParam == WM_RBUTTONDOWN ? ShellEvent::TrayMenuPress : ShellEvent::TrayOtherPress;
    case WM_COMMAND:
        if (LOWORD(wParam) == CMD_EXIT) return ShellEvent::Exit;
        if (LOWORD(wParam) == CMD_CONFIGURATION) return ShellEvent::Configuration;
        return ShellEvent::Other;
    case WM_CLOSE:
        return ShellEvent::Close;
    case WM_QUERYENDSESSION:
        return ShellEvent::QueryEndSession;
    case WM_ENDSESSION:
        if (!wParam) return ShellEvent::SessionGoesOn;
        return (lParam & ENDSESSION_CLOSEAPP) ? ShellEvent::RestartManagerClose
                                              : ShellEvent::SessionEnds;
    case WM_REFRESHTRAY:
        return ShellEvent::SecondStart;
    case WM_DISPLAYCHANGE:
        return ShellEvent::DisplayChange;
    case WM_OUTSIDECOMMAND:
        // A command the program does not take, or does not know, is for the window procedure.
        if (!g_takesOutsideCommands) return ShellEvent::Other;
        if (wParam == kCommandExit) return ShellEvent::Exit;
        return IsSwitchCommand(wParam) ? ShellEvent::Command : ShellEvent::Other;
    }
    // A registered number, so it cannot be a case label.
    if (message == WM_TASKBARCREATED) return ShellEvent::NewTaskbar;
    return ShellEvent::Other;
}

Reaction ReactionTo(SwitchPhase phase, ShellEvent event) {
    int row = static_cast<int>(phase);
    int column = static_cast<int>(event);
    if (row < 0 || row >= kPhases || column < 0 || column >= kEvents) return Reaction::Handle;
    return kTable[row][column];
}

bool EndsTheProgram(ShellEvent event) {
    return event == ShellEvent::Exit || event == ShellEvent::Close ||
           event == ShellEvent::SessionEnds || event == ShellEvent::RestartManagerClose;
}

bool EndsTheSession(SwitchPhase phase) {
    return phase == SwitchPhase::SessionEnding || phase == SwitchPhase::SessionEnded;
}

bool GivesWayToAnEnd(ShellEvent event) {
    return event == ShellEvent::Press || event == ShellEvent::TrayMenuPress ||
           event == ShellEvent::Configuration || event == ShellEvent::Command;
}

const char* PhaseName(SwitchPhase phase) {
    int row = static_cast<int>(phase);
    return row >= 0 && row < kPhases ? kPhaseNames[row] : "?";
}

const char* EventName(ShellEvent event) {
    int column = static_cast<int>(event);
    return column >= 0 && column < kEvents ? kEventNames[column] : "?";
}
