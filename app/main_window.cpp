#include "app/main_window.h"

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/deferred_messages.h"
#include "app/message_filter.h"
#include "app/outside_command.h"
#include "app/paint.h"
#include "app/resource.h"
#include "app/restart_registration.h"
#include "app/single_instance.h"
#include "platform/window_system.h"
#include "settings/config_dialog.h"
#include "settings/hotkey_setting.h"
#include "switching/hidden_window_record.h"
#include "switching/slide_show.h"
#include "tray/presenter_notice.h"
#include "tray/tray.h"

static const wchar_t kNonRudeProperty[] = L"NonRudeHWND";

void RegisterMainClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The black background is the whole look of the fade's curtain.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = g_classNameText;
    windowClass.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP));
    RegisterClassExW(&windowClass);
}

// What every end asks back: a hidden slide show, and a full-screen window of the record.
static void AskBackWhatIsHidden() {
    AskBackAtTheEnd(FindSlideShowWindow());
    ShowRememberedWindowIfHidden();
}

bool StartInstance(HINSTANCE instance) {
    LoadHotkeySetting();
    LoadFullScreenSettings();
    g_instance = instance;
    // A window takes the DPI awareness of its creator for good: the curtain is placed in the
    // projector's own pixels, whatever the laptop's scale. The configuration dialog keeps the
    // program's own awareness.
    DPI_AWARENESS_CONTEXT previousDpi = platform::EnterPerMonitorDpiAwareness();
    // A layered, top-most tool window: the curtain of the fade, with no taskbar button.
    g_mainWindow =
        CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, g_classNameText,
                        g_titleText, WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, instance, nullptr);
    platform::RestoreDpiAwareness(previousDpi);
    if (!g_mainWindow) return false;
    // A top-most window over a whole monitor would otherwise count as a full-screen program for
    // the shell, which then hides the taskbar and holds notifications back.
    SetPropW(g_mainWindow, kNonRudeProperty, reinterpret_cast<HANDLE>(TRUE));
    const UINT fromOutside[] = {WM_TASKBARCREATED, WM_REFRESHTRAY, WM_OUTSIDECOMMAND};
    LetThroughWhenElevated(g_mainWindow, fromOutside);
    RegisterConfiguredHotkey(g_mainWindow);
    AddTrayIcon(g_mainWindow);
    ShowWindow(g_mainWindow, SW_HIDE);
    // Only now: a command that the icon's add let in would otherwise switch before the icon is
    // there. A command's process tries again meanwhile.
    g_takesOutsideCommands = true;
    g_askBackWhatIsHidden = AskBackWhatIsHidden;
    // Only a copy that runs: a second start ends before this, and is never started again.
    RegisterForRestart();
    return true;
}

// A slide show must never be left hidden when the program ends.
static void OnDestroy(HWND window) {
    BeginPhase(SwitchPhase::Ending);
    MarkInstanceEnding(window);
    AskBackAtTheEnd(FindSlideShowWindow());
    RemovePropW(window, kNonRudeProperty);
    StopTrayRetries(window);
    RemovePresenterNotice();
    ShowRememberedWindowIfHidden();
    RemoveTrayIcon(window);
    ForgetInstanceEnding(window);
    PostQuitMessage(0);
    BeginPhase(SwitchPhase::Idle);
}

static void EndProgram(HWND window);

// The session ends (log-off, a restart for updates): WM_DESTROY may never come. The Restart
// Manager's close (an update that replaces the program's files) is no end of the session: the
// program ends as at Exit, and the Restart Manager starts it again afterwards.
static void OnEndSession(HWND window, WPARAM ending, LPARAM how) {
    if (!ending) return;
    if (how & ENDSESSION_CLOSEAPP) {
        EndProgram(window);
        return;
    }
    BeginPhase(SwitchPhase::SessionEnding);
    AskBackWhatIsHidden();
    EndPhaseAndReplay(window, MainWindowProc);
}

static void OnHotkey(HWND window) {
    BeginPhase(SwitchPhase::Starting);
    HWND slideShow = nullptr;
    SwitchOutcome outcome = ToggleSlideShow(&slideShow);
    // A program about to end has no icon left to tell anything with.
    if (!EndIsWaiting()) TellSwitchOutcome(window, outcome, slideShow);
    EndPhaseAndReplay(window, MainWindowProc);
}

static BOOL CALLBACK EndWarningOfDialog(HWND window, LPARAM dialog) {
    if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(dialog)) EndDialog(window, IDOK);
    return TRUE;
}

// Exit, or a close from outside. An open configuration dialog is cancelled first; the program
// then ends once the dialog has returned.
static void EndProgram(HWND window) {
    MarkInstanceEnding(window);
    if (g_configDialog) {
        g_endAfterConfiguration = true;
        // The dialog's own warning would hold it open until somebody answers it.
        EnumThreadWindows(GetCurrentThreadId(), EndWarningOfDialog,
                          reinterpret_cast<LPARAM>(g_configDialog));
        EndDialog(g_configDialog, IDCANCEL);
        return;
    }
    DestroyWindow(window);
}

static void OnTimer(HWND window, WPARAM timerId) {
    if (TakeTrayRetry(window, timerId)) AddTrayIcon(window);
}

// A second start or a new taskbar: the icon comes back, and a hotkey that was refused is tried
// again first, so that the icon tells the result.
static void OnRefreshTray(HWND window) {
    RetryHotkeyIfNotHeld(window);
    AddTrayIcon(window);
}

// The shell sends this again at every change of the display: the icon comes back without a
// balloon unless the hotkey needs a warning.
static void OnTaskbarCreated(HWND window) {
    RetryHotkeyIfNotHeld(window);
    AddTrayIconQuietly(window);
}

static LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case CMD_EXIT:
        EndProgram(window);
        return 0;
    case CMD_CONFIGURATION:
        RunConfiguration(window);
        return 0;
    }
    return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (TakenByThePhase(message, wParam, lParam, &answer)) return answer;
    switch (message) {
    case WM_CLOSE:
        EndProgram(window);
        return 0;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_PAINT:
        PaintNothing(window);
        return 0;
    case WM_COMMAND:
        return OnCommand(window, wParam, lParam);
    case WM_HOTKEY:
        OnHotkey(window);
        return 0;
    case WM_TRAYNOTIFY:
        OnTrayNotify(window, lParam, MainWindowProc);
        return 0;
    case WM_REFRESHTRAY:
        OnRefreshTray(window);
        return 0;
    case WM_ENDSESSION:
        OnEndSession(window, wParam, lParam);
        return 0;
    case WM_TIMER:
        OnTimer(window, wParam);
        return 0;
    case WM_OUTSIDECOMMAND:
        // An exit from a script ends the program as the menu's Exit does.
        if (g_takesOutsideCommands && wParam == kCommandExit) {
            EndProgram(window);
            return kCommandTaken;
        }
        return OnOutsideCommand(window, wParam, lParam, MainWindowProc);
    }
    // A registered number, so it cannot be a case label.
    if (message == WM_TASKBARCREATED) {
        OnTaskbarCreated(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
