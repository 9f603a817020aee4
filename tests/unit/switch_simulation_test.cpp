// Every outside event at every moment: the real window procedure, a real main window and the
// scripted desktop, with the slide show's program idle, slow, busy, waking late, refusing or
// closed. Each run injects one event at one phase and then checks what must always hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/deferred_messages.h"
#include "app/event_table.h"
#include "app/main_window.h"
#include "app/resource.h"
#include "basic/basic.h"
#include "doubles/fake_desktop.h"
#include "doubles/recording_shell.h"
#include "switching/hidden_window_record.h"
#include "tray/presenter_notice.h"

namespace {

enum class Kind { SlideShow, FullScreen };
enum class Program {
    Idle,
    Slow,
    HidesDuringTheFadeOut,
    HidesAfterTheSwitch,
    BusyFromTheStart,
    BusyAfterTheQuestion,
    WakesAtTheLastQuestion,
    Refusing,
    ClosedMeanwhile
};
// What starts the run: a press that hides, one that shows, the tray menu, Exit or the
// session's end (these four with the slide show hidden), or a press while another program's
// window covers the shown slide show (which brings it back in front).
enum class Trigger { HidePress, ShowPress, TrayMenu, Exit, SessionEnd, CoveredPress };
enum class Injected {
    Press,
    TrayMenuPress,
    TrayOtherPress,
    Exit,
    Close,
    Configuration,
    QueryEndSession,
    SessionEnds,
    SessionGoesOn,
    RestartManagerClose,
    Quit,
    SecondStart,
    NewTaskbar,
    DisplayChange,
    KeyTyped,
    PressesThenClose,
    PressThenSessionEnds,
    PostedPressAndSessionEnds,
    PostedPressesThenPostedClose,
    CommandToggle,
    CommandHide,
    CommandShow,
    CommandExit,
    CommandFlood,
    CommandThenClose,
    ShownAndHiddenByItsProgram
};

struct Moment {
    Trigger trigger;
    SwitchPhase phase;
};

const Moment kMoments[] = {
    {Trigger::HidePress, SwitchPhase::Starting},
    {Trigger::HidePress, SwitchPhase::HideFadingIn},
    {Trigger::HidePress, SwitchPhase::HideAsked},
    {Trigger::HidePress, SwitchPhase::HideWaiting},
    {Trigger::HidePress, SwitchPhase::HideLastQuestion},
    {Trigger::HidePress, SwitchPhase::HideFadingOut},
    {Trigger::ShowPress, SwitchPhase::Starting},
    {Trigger::ShowPress, SwitchPhase::ShowFadingIn},
    {Trigger::ShowPress, SwitchPhase::ShowAsked},
    {Trigger::ShowPress, SwitchPhase::ShowWaiting},
    {Trigger::ShowPress, SwitchPhase::ShowLastQuestion},
    {Trigger::ShowPress, SwitchPhase::ShowFadingOut},
    {Trigger::TrayMenu, SwitchPhase::MenuOpen},
    {Trigger::Exit, SwitchPhase::Ending},
    {Trigger::SessionEnd, SwitchPhase::SessionEnding},
    // Nothing is asked to change: the show command finds the slide show on screen at once.
    {Trigger::CoveredPress, SwitchPhase::Starting},
    {Trigger::CoveredPress, SwitchPhase::ShowFadingIn},
    {Trigger::CoveredPress, SwitchPhase::ShowAsked},
    {Trigger::CoveredPress, SwitchPhase::ShowFadingOut},
};
const Program kPrograms[] = {Program::Idle,
                             Program::Slow,
                             Program::HidesDuringTheFadeOut,
                             Program::HidesAfterTheSwitch,
                             Program::BusyFromTheStart,
                             Program::BusyAfterTheQuestion,
                             Program::WakesAtTheLastQuestion,
                             Program::Refusing,
                             Program::ClosedMeanwhile};
const char* const kProgramNames[] = {"idle",
                                     "slow",
                                     "slower than the deadline",
                                     "slower than the switch",
                                     "busy from the start",
                                     "busy after the question",
                                     "wakes at the last question",
                                     "refusing",
                                     "closed meanwhile"};
static_assert(sizeof(kProgramNames) / sizeof(kProgramNames[0]) ==
                  sizeof(kPrograms) / sizeof(kPrograms[0]),
              "a name for each program");
const Injected kInjected[] = {Injected::Press,
                              Injected::TrayMenuPress,
                              Injected::TrayOtherPress,
                              Injected::Exit,
                              Injected::Close,
                              Injected::Configuration,
                              Injected::QueryEndSession,
                              Injected::SessionEnds,
                              Injected::SessionGoesOn,
                              Injected::RestartManagerClose,
                              Injected::Quit,
                              Injected::SecondStart,
                              Injected::NewTaskbar,
                              Injected::DisplayChange,
                              Injected::KeyTyped,
                              Injected::PressesThenClose,
                              Injected::PressThenSessionEnds,
                              Injected::PostedPressAndSessionEnds,
                              Injected::PostedPressesThenPostedClose,
                              Injected::CommandToggle,
                              Injected::CommandHide,
                              Injected::CommandShow,
                              Injected::CommandExit,
                              Injected::CommandFlood,
                              Injected::CommandThenClose,
                              Injected::ShownAndHiddenByItsProgram};
const char* const kInjectedNames[] = {"press",
                                      "three tray right-presses",
                                      "tray left-press",
                                      "Exit",
                                      "WM_CLOSE",
                                      "Configuration",
                                      "WM_QUERYENDSESSION",
                                      "the session's end",
                                      "WM_ENDSESSION(FALSE)",
                                      "the Restart Manager's close",
                                      "WM_QUIT",
                                      "a second start",
                                      "a new taskbar",
                                      "a display change",
                                      "Page Down typed",
                                      "three presses and a WM_CLOSE",
                                      "a press, then the session's end",
                                      "a posted press and the session's end",
                                      "three posted presses and a posted WM_CLOSE",
                                      "a /toggle command",
                                      "a /hide command",
                                      "a /show command",
                                      "an /exit command",
                                      "twenty /toggle commands",
                                      "a /hide command and a WM_CLOSE",
                                      "its own program shows it and hides it again"};
static_assert(sizeof(kInjectedNames) / sizeof(kInjectedNames[0]) ==
                  sizeof(kInjected) / sizeof(kInjected[0]),
              "a name for each event");

// More commands than the program keeps while it switches.
constexpr int kCommandFlood = 20;

// The outcomes a command's process would get, posted to a reply window of the test's own.
std::vector<int> g_outcomes;
LRESULT CALLBACK RecordOutcome(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMANDOUTCOME) {
        g_outcomes.push_back(static_cast<int>(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t kNotAnswering[] = L"does not respond";
// From the Restart Manager's close to the icon's removal, on the scripted desktop's clock.
const DWORD kRestartManagerCloseMs = 1000;
const wchar_t kNotHidden[] = L"could not be hidden";

bool IsHidePhase(SwitchPhase phase) {
    return phase >= SwitchPhase::HideFadingIn && phase <= SwitchPhase::HideFadingOut;
}
bool IsShowPhase(SwitchPhase phase) {
    return phase >= SwitchPhase::ShowFadingIn && phase <= SwitchPhase::ShowFadingOut;
}

// What the window shows once its program has carried out all it was asked.
bool VisibleOnceItRuns(const fake::Window& window) {
    bool visible = window.visible;
    for (int command : window.pending) {
        if (command != SW_HIDE) {
            visible = true;
        } else if (!window.refusesHide) {
            visible = false;
        }
    }
    return visible;
}

// The end of one faded switch, and what the presenter was told about it.
struct SwitchSeen {
    SwitchPhase phase;
    bool endWaiting;
    bool exists;
    bool visibleOnceItRuns;
    bool visibleNow;
    std::wstring warning;
};

// A dialog opened in a run is cancelled as soon as it exists.
LRESULT CALLBACK CancelDialogs(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t className[16] = L"";
        GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16);
        if (lstrcmpW(className, L"#32770") == 0) {
            fake::Record("DialogOpened");
            PostMessageW(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDCANCEL, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class SwitchSimulation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        LoadStringW(instance, IDS_TITLE, g_titleText, kShellTextCapacity);
        lstrcpyW(g_classNameText, L"VEILCAST_SIMULATION");
        RegisterMainClass(instance);
        WNDCLASSW replyClass = {};
        replyClass.lpfnWndProc = RecordOutcome;
        replyClass.hInstance = instance;
        replyClass.lpszClassName = kCommandReplyClass;
        RegisterClassW(&replyClass);
    }
    static void TearDownTestSuite() {
        UnregisterClassW(g_classNameText, GetModuleHandleW(nullptr));
        UnregisterClassW(kCommandReplyClass, GetModuleHandleW(nullptr));
    }
    void SetUp() override {
        hook_ = SetWindowsHookExW(WH_CBT, CancelDialogs, nullptr, GetCurrentThreadId());
    }
    void TearDown() override { UnhookWindowsHookEx(hook_); }

    HHOOK hook_ = nullptr;
};

class SimulatedRun {
public:
    SimulatedRun(Kind kind, Moment moment, Program program, Injected injected)
        : kind_(kind), moment_(moment), program_(program), injected_(injected) {
        char text[200];
        std::snprintf(text, sizeof(text), "%s, %s %s, program %s, %s",
                      kind == Kind::SlideShow ? "slide show" : "full-screen window",
                      PhaseName(moment.phase), TriggerName(), kProgramNames[Index(program)],
                      kInjectedNames[Index(injected)]);
        where_ = text;
    }

    // False when the run could not start as scripted.
    bool Go() {
        fake::Reset();
        fake::ShellCalls().clear();
        g_outcomes.clear();
        reply_ = CreateWindowExW(0, kCommandReplyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        if (!StartInstance(GetModuleHandleW(nullptr))) return false;
        fake::AdoptMainWindow(g_mainWindow);
        ForgetHiddenWindow();
        if (!FullScreenRuleOn()) return false;
        AddSlideShow();
        if (moment_.trigger != Trigger::HidePress && moment_.trigger != Trigger::CoveredPress) {
            // As after a press that went as usual.
            SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
            fake::RunEveryProgram();
            if (fake::At(show_).visible) return false;
        }
        if (moment_.trigger == Trigger::CoveredPress) CoverTheSlideShow();
        ScriptTheProgram();
        fake::OnEveryWait([this](const std::string& call) { AtAWait(call); });
        fake::OnEveryCall([this](const std::string& call) { AtACall(call); });
        start_ = fake::Calls().size();
        Start();
        PumpMessages();
        fake::OnEveryWait(nullptr);
        fake::OnEveryCall(nullptr);
        return true;
    }

    bool WasInjected() const { return injectedAt_ != 0; }
    const std::string& Where() const { return where_; }

    // What must always hold; each broken rule is one line.
    std::vector<std::string> Broken() {
        std::vector<std::string> broken = broken_;
        auto rule = [&broken](bool holds, const char* text) {
            if (!holds) broken.push_back(text);
        };
        const fake::Window& show = fake::At(show_);
        bool alive = IsWindow(g_mainWindow) != FALSE;
        bool endAsked =
            WasInjected() &&
            (injected_ == Injected::Exit || injected_ == Injected::Close ||
             injected_ == Injected::RestartManagerClose || injected_ == Injected::Quit ||
             injected_ == Injected::PressesThenClose ||
             injected_ == Injected::PostedPressesThenPostedClose ||
             injected_ == Injected::CommandExit || injected_ == Injected::CommandThenClose);
        bool sessionEnded = moment_.trigger == Trigger::SessionEnd ||
                            (WasInjected() && (injected_ == Injected::SessionEnds ||
                                               injected_ == Injected::PressThenSessionEnds ||
                                               injected_ == Injected::PostedPressAndSessionEnds));
        rule(!endAsked || !alive, "the program still runs after an end was asked");
        bool anyEnd = endAsked || sessionEnded;
        size_t endFrom = moment_.trigger == Trigger::SessionEnd ? start_ : injectedAt_;
        rule(!anyEnd || Count("RaiseTimerResolution()", endFrom) == 0,
             "a switch ran after an end was asked");
        // Windows may end the process at any moment once the session's end was answered.
        rule(!sessionEnded || Count("ShowWindowAsync(show,0)", endFrom) == 0,
             "the slide show was asked to hide after the session's end");
        rule(moment_.trigger != Trigger::Exit || !alive, "Exit did not end the program");

        size_t menus = Count("TrackMenu(", start_);
        size_t first = moment_.trigger == Trigger::TrayMenu ? 1 : 0;
        rule(menus <= first + 1, "more than one tray menu opened");
        bool endInjected = endAsked || (WasInjected() && sessionEnded);
        rule(!endInjected || Count("TrackMenu(", injectedAt_) == 0,
             "a tray menu opened after an end was asked");
        rule(!endInjected || Count("DialogOpened", injectedAt_) == 0,
             "the dialog opened after an end was asked");
        bool closesTheMenu = injected_ == Injected::Press || injected_ == Injected::Exit ||
                             injected_ == Injected::Close || injected_ == Injected::SessionEnds ||
                             injected_ == Injected::Configuration ||
                             injected_ == Injected::RestartManagerClose ||
                             injected_ == Injected::PressesThenClose ||
                             injected_ == Injected::PressThenSessionEnds || IsCommand(injected_);
        rule(moment_.trigger != Trigger::TrayMenu || !WasInjected() || !closesTheMenu ||
                 Count("CloseMenus()", injectedAt_) >= 1,
             "the open menu did not give way");

        rule(!fake::At(fake::MainWindow()).visible, "the curtain is left visible");
        // The shell's desktop can always take it, unless the presenter's own key went to the
        // slide show's program before Veilcast gave the keyboard on: Windows then lets that
        // program keep it (the program that got the last input) and refuses Veilcast.
        bool keyToTheProgram = typedToProgram_;
        rule(!alive || keyToTheProgram || fake::Foreground() != g_mainWindow,
             "the keyboard is left with Veilcast's hidden window");
        // Nor when the program showed and hid its window itself: it moved the keyboard among its
        // own windows, and changed beneath the switch what the switch began with.
        bool programActed = ProgramActed();
        bool itsProgramHidLast = programActed && Count("ShowWindowAsync(show,", injectedAt_) == 0;
        keyToTheProgram = keyToTheProgram || programActed;
        HWND front = fake::Foreground();
        // Checked once hidden for good: a hide its program carries out only after the switch is
        // over leaves the keyboard to whatever window Windows picks then.
        rule(!alive || !show.exists || show.visible || VisibleOnceItRuns(show) || keyToTheProgram ||
                 (front != show_ && front != view_),
             "after a hide the keyboard is with the slide show's program");
        rule(fake::At(view_).keys.empty(), "a key reached the presenter view");
        rule(fake::KeysWaitingForVeilcast() == 0, "typed keys are left in Veilcast's queue");
        rule(alive || fake::ShellCalls().back().message == static_cast<DWORD>(NIM_DELETE),
             "the icon is left after the end");
        if (typedToCurtain_ && IsHidePhase(keyPhase_)) {
            rule(show.keys.empty(), "a key typed during a hide reached the slide show");
        }

        if (!programActed) {
            for (const SwitchSeen& seen : switches_) CheckWhatWasTold(seen, &broken);
        }
        for (const std::wstring& warning : warningsAlone_) {
            bool busy = program_ == Program::BusyFromTheStart ||
                        program_ == Program::BusyAfterTheQuestion ||
                        program_ == Program::WakesAtTheLastQuestion;
            rule(busy && warning.find(kNotAnswering) != std::wstring::npos,
                 "a warning without a switch, for a program that answers");
        }

        CheckTheCommands(alive, sessionEnded, endAsked, &broken);

        // Once its program has run what it was asked, as it will whatever becomes of Veilcast, and
        // the message loop has been told what it did.
        fake::RunEveryProgram();
        fake::TakeMessages();
        if (show.exists && !itsProgramHidLast) {
            rule(alive || show.visible, "the slide show is left hidden at the end");
            rule(!sessionEnded || show.visible, "the slide show is left hidden by the session");
        }
        // A full-screen window that its program showed is Veilcast's again only once Veilcast
        // hides it once more; a show Veilcast was not told of (the window was on screen) leaves
        // either answer right.
        bool hiddenAgain = shownByItsProgram_ && Count("ShowWindowAsync(show,0)", injectedAt_) > 0;
        if (kind_ == Kind::FullScreen && show.exists && alive && !show.visible) {
            if (!programActed || hiddenAgain) {
                rule(RememberedHiddenWindow() == show_,
                     "a hidden full-screen window lost its record");
            } else if (itsProgramHidLast && shownByItsProgram_) {
                rule(RememberedHiddenWindow() == nullptr,
                     "a record outlived its window's show by its own program");
            }
        }
        return broken;
    }

    void Finish() {
        if (IsWindow(g_mainWindow)) DestroyWindow(g_mainWindow);
        DestroyWindow(reply_);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        RemovePresenterNotice();
        ForgetHiddenWindow();
    }

private:
    template <typename Enum>
    static int Index(Enum value) {
        return static_cast<int>(value);
    }

    bool ProgramActed() const { return WasInjected() && programActed_; }

    static bool IsCommand(Injected injected) {
        return injected >= Injected::CommandToggle && injected <= Injected::CommandThenClose;
    }

    // As a command's process sends it: it must be taken at once, whatever the phase.
    void SendCommand(WPARAM command) {
        DWORD before = fake::Now();
        LRESULT taken = SendMessageW(g_mainWindow, WM_OUTSIDECOMMAND, command,
                                     reinterpret_cast<LPARAM>(reply_));
        if (taken != kCommandTaken) broken_.push_back("a command was not taken");
        if (fake::Now() - before > 100) broken_.push_back("a command held its sender");
        if (command != kCommandExit) ++commandsSent_;
    }

    // Every switch command is answered once, whatever became of the switch or the program; what
    // it answered is what the slide show does.
    void CheckTheCommands(bool alive, bool sessionEnded, bool endAsked,
                          std::vector<std::string>* broken) {
        MSG message;
        while (PeekMessageW(&message, reply_, WM_COMMANDOUTCOME, WM_COMMANDOUTCOME, PM_REMOVE)) {
            g_outcomes.push_back(static_cast<int>(message.wParam));
        }
        if (!WasInjected() || !IsCommand(injected_)) return;
        if (g_outcomes.size() != static_cast<size_t>(commandsSent_)) {
            broken->push_back("a command was not answered exactly once");
        }
        const fake::Window& show = fake::At(show_);
        bool settled = alive && !sessionEnded && !endAsked;
        for (int code : g_outcomes) {
            if (code == kCommandNoSlideShow && show.exists) {
                broken->push_back("\"no slide show\", but there is one");
            }
            if (code != kCommandDone || !settled || !show.exists) continue;
            if (injected_ == Injected::CommandHide && VisibleOnceItRuns(show)) {
                broken->push_back("a /hide answered done, but the slide show stays on screen");
            }
            if (injected_ == Injected::CommandShow && !VisibleOnceItRuns(show)) {
                broken->push_back("a /show answered done, but the slide show stays hidden");
            }
        }
    }

    const char* TriggerName() const {
        switch (moment_.trigger) {
        case Trigger::HidePress:
            return "of a hide";
        case Trigger::ShowPress:
            return "of a show";
        case Trigger::TrayMenu:
            return "at rest";
        case Trigger::Exit:
            return "after Exit";
        case Trigger::SessionEnd:
            return "at rest";
        case Trigger::CoveredPress:
            return "of a covered slide show's press";
        }
        return "";
    }

    void AddSlideShow() {
        if (kind_ == Kind::SlideShow) {
            show_ = fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{0, 0, 1024, 768});
        } else {
            show_ = fake::AddWindow("show", L"BrowserWindowClass", L"Video", true,
                                    RECT{0, 0, 1024, 768});
            fake::At(show_).style = WS_POPUP | WS_VISIBLE;
        }
        fake::SetForeground(show_);
        // Its program's other window, next in line for the keyboard once the slide show hides.
        view_ =
            fake::AddWindow("view", L"PresenterWindow", L"Presenter", true, RECT{0, 0, 400, 300});
        fake::AddShellWindow();
    }

    // The presenter went to the demonstrated program, which fills the screen.
    void CoverTheSlideShow() {
        HWND demo = fake::AddWindow("demo", L"DemoWindow", L"Demo", true, RECT{0, 0, 1024, 740});
        fake::At(demo).processId = 2000;
        fake::At(demo).style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        fake::SetForeground(demo);
    }

    void ScriptTheProgram() {
        fake::Window& show = fake::At(show_);
        switch (program_) {
        case Program::Idle:
        case Program::ClosedMeanwhile:
            break;
        case Program::Slow:
            show.takesMs = 300;
            break;
        // It answers at once, but carries out what it was asked only later: after the deadline,
        // the last question and the wait after it, or after the whole switch.
        case Program::HidesDuringTheFadeOut:
            show.takesMs = 900;
            break;
        case Program::HidesAfterTheSwitch:
            show.takesMs = 2500;
            break;
        case Program::BusyFromTheStart:
            show.hung = true;
            break;
        case Program::BusyAfterTheQuestion:
            show.hangsBefore = "ShowWindowAsync";
            break;
        case Program::WakesAtTheLastQuestion: {
            show.hangsBefore = "ShowWindowAsync";
            HWND window = show_;
            fake::WhenCalled("AnswersWithin(show,100)", [window] { fake::Answer(window); });
            break;
        }
        case Program::Refusing:
            show.refusesHide = true;
            break;
        }
    }

    void Start() {
        switch (moment_.trigger) {
        case Trigger::HidePress:
        case Trigger::ShowPress:
        case Trigger::CoveredPress:
            SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
            break;
        case Trigger::TrayMenu:
            SendMessageW(g_mainWindow, WM_TRAYNOTIFY, 0, WM_RBUTTONDOWN);
            break;
        case Trigger::Exit:
            SendMessageW(g_mainWindow, WM_COMMAND, CMD_EXIT, 0);
            break;
        case Trigger::SessionEnd:
            EndTheSession(TRUE);
            break;
        }
    }

    // As the system's message loop would, to the program's end.
    void PumpMessages() {
        MSG message;
        for (int i = 0; i < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (message.message == WM_QUIT) {
                if (IsWindow(g_mainWindow)) DestroyWindow(g_mainWindow);
                return;
            }
            // Window events queued meanwhile come before the message, as Windows delivers them.
            fake::TakeMessages();
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void EndTheSession(BOOL ending) {
        LRESULT mayEnd = SendMessageW(g_mainWindow, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        if (mayEnd != TRUE) broken_.push_back("WM_QUERYENDSESSION was not answered yes");
        SendMessageW(g_mainWindow, WM_ENDSESSION, ending, ENDSESSION_LOGOFF);
        // Windows may end the process now: the slide show must be on its way back.
        if (ending && fake::At(show_).exists && !VisibleOnceItRuns(fake::At(show_))) {
            broken_.push_back("the slide show would stay hidden if the process ended now");
        }
        // The presenter presses once more while Windows logs off.
        if (ending) PostMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    }

    // An update that needs the program's files: the session goes on, and the program is to end
    // soon (the Restart Manager ends one that takes too long).
    void CloseForTheRestartManager() {
        HWND main = g_mainWindow;
        closedAtMs_ = fake::Now();
        LRESULT mayEnd = SendMessageW(main, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP);
        if (mayEnd != TRUE)
            broken_.push_back("the Restart Manager's question was not answered yes");
        SendMessageW(main, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP);
    }

    void AtAWait(const std::string&) {
        if (WasInjected() || CurrentPhase() != moment_.phase) return;
        injectedAt_ = fake::Calls().size();
        if (program_ == Program::ClosedMeanwhile) fake::At(show_).exists = false;
        Inject();
    }

    void Inject() {
        HWND main = g_mainWindow;
        switch (injected_) {
        case Injected::Press:
            SendMessageW(main, WM_HOTKEY, 0, 0);
            break;
        case Injected::TrayMenuPress:
            // A presenter who sees no menu clicks again.
            for (int i = 0; i < 3; ++i) SendMessageW(main, WM_TRAYNOTIFY, 0, WM_RBUTTONDOWN);
            break;
        case Injected::TrayOtherPress:
            SendMessageW(main, WM_TRAYNOTIFY, 0, WM_LBUTTONUP);
            break;
        case Injected::Exit:
            SendMessageW(main, WM_COMMAND, CMD_EXIT, 0);
            break;
        case Injected::Close:
            SendMessageW(main, WM_CLOSE, 0, 0);
            break;
        case Injected::Configuration:
            SendMessageW(main, WM_COMMAND, CMD_CONFIGURATION, 0);
            break;
        case Injected::QueryEndSession:
            if (SendMessageW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != TRUE) {
                broken_.push_back("WM_QUERYENDSESSION was not answered yes");
            }
            break;
        case Injected::SessionEnds:
            EndTheSession(TRUE);
            break;
        case Injected::SessionGoesOn:
            EndTheSession(FALSE);
            break;
        case Injected::RestartManagerClose:
            CloseForTheRestartManager();
            break;
        case Injected::Quit:
            PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0);
            break;
        case Injected::SecondStart:
            SendMessageW(main, WM_REFRESHTRAY, 0, 0);
            break;
        case Injected::NewTaskbar:
            SendMessageW(main, WM_TASKBARCREATED, 0, 0);
            break;
        case Injected::DisplayChange:
            SendMessageW(main, WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
            break;
        case Injected::PressThenSessionEnds:
            SendMessageW(main, WM_HOTKEY, 0, 0);
            EndTheSession(TRUE);
            break;
        // As the system delivers presses: posted, taken by the message loop after the switch.
        case Injected::PostedPressAndSessionEnds:
            PostMessageW(main, WM_HOTKEY, 0, 0);
            EndTheSession(TRUE);
            break;
        case Injected::PostedPressesThenPostedClose:
            for (int i = 0; i < 3; ++i) PostMessageW(main, WM_HOTKEY, 0, 0);
            PostMessageW(main, WM_CLOSE, 0, 0);
            break;
        case Injected::PressesThenClose:
            // A flood, and an installer behind it.
            for (int i = 0; i < 3; ++i) SendMessageW(main, WM_HOTKEY, 0, 0);
            SendMessageW(main, WM_CLOSE, 0, 0);
            break;
        case Injected::CommandToggle:
            SendCommand(kCommandToggle);
            break;
        case Injected::CommandHide:
            SendCommand(kCommandHide);
            break;
        case Injected::CommandShow:
            SendCommand(kCommandShow);
            break;
        case Injected::CommandExit:
            SendCommand(kCommandExit);
            break;
        case Injected::CommandFlood:
            for (int i = 0; i < kCommandFlood; ++i) SendCommand(kCommandToggle);
            break;
        case Injected::CommandThenClose:
            SendCommand(kCommandHide);
            SendMessageW(main, WM_CLOSE, 0, 0);
            break;
        case Injected::ShownAndHiddenByItsProgram:
            // Told to a watcher only when it was hidden then; a program that does not answer does
            // nothing.
            programActed_ = fake::At(show_).exists && !fake::At(show_).hung;
            shownByItsProgram_ = fake::ShowByItsProgram(show_, SW_SHOW);
            fake::ShowByItsProgram(show_, SW_HIDE);
            break;
        case Injected::KeyTyped:
            typedToCurtain_ = fake::Foreground() == g_mainWindow;
            typedToProgram_ = fake::Foreground() == show_ || fake::Foreground() == view_;
            keyPhase_ = CurrentPhase();
            fake::TypeKey(WM_KEYDOWN, VK_NEXT);
            fake::TypeKey(WM_KEYUP, VK_NEXT);
            break;
        }
    }

    void AtACall(const std::string& call) {
        if (call == "RestoreTimerResolution()") {
            const fake::Window& show = fake::At(show_);
            if (moment_.trigger == Trigger::CoveredPress && switches_.empty() && !ProgramActed()) {
                CheckBroughtBack();
            }
            switches_.push_back({CurrentPhase(), EndIsWaiting(), show.exists,
                                 VisibleOnceItRuns(show), show.visible, L""});
            if (fake::At(fake::MainWindow()).visible) {
                broken_.push_back("the curtain is visible after a switch");
            }
            if (typedToCurtain_ && IsShowPhase(keyPhase_) && show.exists &&
                VisibleOnceItRuns(show) && !EndIsWaiting() && !keysChecked_) {
                keysChecked_ = true;
                if (show.keys != std::vector<std::string>{"256,34", "257,34"}) {
                    broken_.push_back("Page Down typed during the show did not reach it once");
                }
            }
        } else if (call == "NotifyShell(delete)" && injected_ == Injected::RestartManagerClose &&
                   WasInjected() && fake::Now() - closedAtMs_ > kRestartManagerCloseMs) {
            broken_.push_back("the Restart Manager's close took more than a second");
        } else if (call == "RaiseTimerResolution()") {
            told_ = true;
        } else if (call == "AnswersWithin(show,500)" && CurrentPhase() == SwitchPhase::Starting) {
            // A new press: what the switch before it had to tell was told by now, and a press
            // that stops at this question tells its own warning without a switch.
            told_ = false;
        } else if (call == "NotifyShell(add)") {
            const NOTIFYICONDATAW& data = fake::ShellCalls().back().data;
            if (data.dwInfoFlags != NIIF_WARNING) return;
            if (!switches_.empty() && switches_.back().warning.empty() && told_) {
                switches_.back().warning = data.szInfo;
                told_ = false;
            } else {
                warningsAlone_.push_back(data.szInfo);
            }
        }
    }

    // The press over a covered slide show hides nothing and leaves it in front.
    void CheckBroughtBack() {
        if (Count("ShowWindowAsync(show,0)", start_) != 0) {
            broken_.push_back("the covered slide show was asked to hide");
        }
        const fake::Window& show = fake::At(show_);
        bool ended = EndIsWaiting() || CurrentPhase() == SwitchPhase::CalledOff;
        if (!ended && show.exists && !show.hung && fake::Foreground() != show_) {
            broken_.push_back("the covered slide show did not come back in front");
        }
    }

    static void CheckWhatWasTold(const SwitchSeen& seen, std::vector<std::string>* broken) {
        auto rule = [broken](bool holds, const char* text) {
            if (!holds) broken->push_back(text);
        };
        bool nothing = seen.warning.empty();
        bool notAnswering = seen.warning.find(kNotAnswering) != std::wstring::npos;
        bool notHidden = seen.warning.find(kNotHidden) != std::wstring::npos;
        if (seen.endWaiting || seen.phase == SwitchPhase::CalledOff) {
            rule(nothing, "a warning for a program that was about to end");
            return;
        }
        if (IsHidePhase(seen.phase)) {
            rule(!nothing || !seen.exists || !seen.visibleOnceItRuns,
                 "a hide told nothing, but the slide show stays on screen");
            rule(!notHidden || seen.visibleNow, "\"could not be hidden\", but it was hidden");
            rule(!notAnswering || seen.visibleOnceItRuns,
                 "\"does not respond\" after a hide, but it ends hidden");
        } else if (IsShowPhase(seen.phase)) {
            rule(!nothing || !seen.exists || seen.visibleOnceItRuns,
                 "a show told nothing, but the slide show stays hidden");
            rule(!notHidden, "\"could not be hidden\" after a show");
            rule(!notAnswering || !seen.visibleOnceItRuns,
                 "\"does not respond\" after a show, but it ends shown");
        }
    }

    size_t Count(const std::string& prefix, size_t from) const {
        const std::vector<std::string>& calls = fake::Calls();
        size_t count = 0;
        for (size_t i = from; i < calls.size(); ++i) {
            if (calls[i].rfind(prefix, 0) == 0) ++count;
        }
        return count;
    }

    Kind kind_;
    Moment moment_;
    Program program_;
    Injected injected_;
    std::string where_;
    HWND show_ = nullptr;
    HWND reply_ = nullptr;
    int commandsSent_ = 0;
    HWND view_ = nullptr;
    size_t start_ = 0;
    size_t injectedAt_ = 0;
    bool typedToCurtain_ = false;
    bool typedToProgram_ = false;
    // The injected show and hide by its program were carried out; the show found the window
    // hidden (and was told to a watcher).
    bool programActed_ = false;
    bool shownByItsProgram_ = false;
    bool keysChecked_ = false;
    bool told_ = false;
    SwitchPhase keyPhase_ = SwitchPhase::Idle;
    DWORD closedAtMs_ = 0;
    std::vector<SwitchSeen> switches_;
    std::vector<std::wstring> warningsAlone_;
    std::vector<std::string> broken_;
};

// A run named in VEILCAST_SIMULATION_RUN (a part of its description) is run alone, and every
// call it made is printed: a failing run can be replayed exactly.
std::string OnlyRun() {
    char text[200] = "";
    DWORD length = GetEnvironmentVariableA("VEILCAST_SIMULATION_RUN", text, sizeof(text));
    return length > 0 && length < sizeof(text) ? std::string(text) : std::string();
}

void PrintCalls(const std::string& where) {
    std::printf("%s:\n", where.c_str());
    for (const std::string& call : fake::Calls()) std::printf("  %s\n", call.c_str());
}

TEST_F(SwitchSimulation, EveryEventAtEveryMomentKeepsWhatMustAlwaysHold) {
    const std::string only = OnlyRun();
    int runs = 0, injected = 0, failures = 0;
    for (const Moment& moment : kMoments) {
        bool reached = false;
        for (Kind kind : {Kind::SlideShow, Kind::FullScreen}) {
            // Another program's full-screen window is the foreground's: never covered.
            if (kind == Kind::FullScreen && moment.trigger == Trigger::CoveredPress) continue;
            for (Program program : kPrograms) {
                for (Injected event : kInjected) {
                    SimulatedRun run(kind, moment, program, event);
                    if (!only.empty() && run.Where().find(only) == std::string::npos) continue;
                    ASSERT_TRUE(run.Go()) << run.Where() << ": the run could not be set up";
                    ++runs;
                    if (run.WasInjected()) ++injected, reached = true;
                    for (const std::string& rule : run.Broken()) {
                        if (++failures <= 40) ADD_FAILURE() << run.Where() << ": " << rule;
                    }
                    if (!only.empty()) PrintCalls(run.Where());
                    run.Finish();
                }
            }
        }
        EXPECT_TRUE(reached || !only.empty()) << "no run reached " << PhaseName(moment.phase);
    }
    EXPECT_EQ(failures, 0);
    std::printf(
        "[ FIGURE ] switch simulation: %d runs checked, %d with the event injected at "
        "its phase\n",
        runs, injected);
}

// The session's end sent by another thread while a press is about: taken from the queue just
// before the end came (the end then waits while the press is handled), or still queued behind
// it. Either way, once the end has been answered the slide show stays shown, and a press after
// it switches nothing.
enum class Edition { Full, Basic };
enum class Order { EndComesWhileThePressIsTaken, PressQueuedWhenTheEndComes };

struct EndSender {
    HWND main;
    HANDLE questionAnswered;
    HANDLE sendTheEnd;
};

DWORD WINAPI SendTheSessionsEnd(void* parameter) {
    auto* sender = static_cast<EndSender*>(parameter);
    SendMessageW(sender->main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    SetEvent(sender->questionAnswered);
    WaitForSingleObject(sender->sendTheEnd, INFINITE);
    SendMessageW(sender->main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    return 0;
}

// Answers what other threads send until `event` is set, and nothing that was posted.
void AnswerSentUntil(HANDLE event) {
    while (MsgWaitForMultipleObjects(1, &event, FALSE, 5000, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// Until a message sent by another thread waits for this one, left unanswered.
bool SentMessageWaits() {
    for (int i = 0; i < 5000; ++i) {
        if (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) return true;
        ::Sleep(1);
    }
    return false;
}

void PumpEverything(HANDLE thread) {
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (!thread || WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) return;
        MsgWaitForMultipleObjects(1, &thread, FALSE, 5000, QS_ALLINPUT);
    }
}

HWND StartEdition(Edition edition) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (edition == Edition::Full) return StartInstance(instance) ? g_mainWindow : nullptr;
    static bool registered = false;
    wchar_t fullClass[kShellTextCapacity];
    lstrcpyW(fullClass, g_classNameText);
    lstrcpyW(g_classNameText, L"VEILCAST_BASIC_SIMULATION");
    if (!registered) basic::RegisterMainClass(instance);
    registered = true;
    g_mainWindow = CreateWindowExW(0, g_classNameText, g_titleText, WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                   100, nullptr, nullptr, instance, nullptr);
    lstrcpyW(g_classNameText, fullClass);
    return g_mainWindow;
}

TEST_F(SwitchSimulation, APressAndTheSessionsEndTogetherLeaveTheSlideShowShown) {
    for (Edition edition : {Edition::Full, Edition::Basic}) {
        for (Order order :
             {Order::EndComesWhileThePressIsTaken, Order::PressQueuedWhenTheEndComes}) {
            SCOPED_TRACE(std::string(edition == Edition::Full ? "Veilcast, " : "Basic, ") +
                         (order == Order::EndComesWhileThePressIsTaken
                              ? "the end comes while the press is taken"
                              : "the press is queued when the end comes"));
            fake::Reset();
            HWND main = StartEdition(edition);
            ASSERT_NE(main, nullptr);
            fake::AdoptMainWindow(main);
            HWND show =
                fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{0, 0, 1024, 768});
            fake::SetForeground(show);

            EndSender sender = {main, CreateEventW(nullptr, TRUE, FALSE, nullptr),
                                CreateEventW(nullptr, TRUE, FALSE, nullptr)};
            if (order == Order::PressQueuedWhenTheEndComes) PostMessageW(main, WM_HOTKEY, 0, 0);
            HANDLE thread = CreateThread(nullptr, 0, SendTheSessionsEnd, &sender, 0, nullptr);
            AnswerSentUntil(sender.questionAnswered);
            SetEvent(sender.sendTheEnd);
            ASSERT_TRUE(SentMessageWaits());
            // As the message loop hands a press over that it took just before the end came.
            if (order == Order::EndComesWhileThePressIsTaken) SendMessageW(main, WM_HOTKEY, 0, 0);
            PumpEverything(thread);
            fake::RunEveryProgram();
            EXPECT_TRUE(fake::At(show).visible) << "the slide show was left hidden";
            EXPECT_TRUE(EndsTheSession(CurrentPhase())) << PhaseName(CurrentPhase());

            // The presenter presses once more while Windows logs off.
            size_t before = fake::Calls().size();
            PostMessageW(main, WM_HOTKEY, 0, 0);
            PumpEverything(nullptr);
            fake::RunEveryProgram();
            EXPECT_TRUE(fake::At(show).visible) << "a press after the end hid the slide show";
            EXPECT_EQ(std::count(fake::Calls().begin() + static_cast<long>(before),
                                 fake::Calls().end(), std::string("ShowWindowAsync(show,0)")),
                      0);

            WaitForSingleObject(thread, 5000);
            CloseHandle(thread);
            CloseHandle(sender.questionAnswered);
            CloseHandle(sender.sendTheEnd);
            DestroyWindow(main);
            PumpEverything(nullptr);
            BeginPhase(SwitchPhase::Idle);
            ForgetHiddenWindow();
        }
    }
}

}  // namespace
