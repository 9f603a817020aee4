// The rule for other programs' full-screen windows and the record of the window it hid, on the
// scripted desktop, with the record's settings file a real INI file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/outside_command.h"
#include "common/case_name.h"
#include "doubles/fake_desktop.h"
#include "settings/full_screen_settings.h"
#include "settings/hotkey_setting.h"
#include "switching/hidden_window_record.h"
#include "switching/slide_show.h"

namespace {

using testing_windows::CaseName;

using Calls = std::vector<std::string>;

constexpr RECT kMonitor = {0, 0, 1024, 768};
constexpr DWORD kFullScreenStyle = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;

std::wstring TempIni(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name + std::to_wstring(GetCurrentProcessId()) + L".ini";
}

std::wstring ReadKey(const std::wstring& path, const wchar_t* section, const wchar_t* key) {
    wchar_t value[300];
    GetPrivateProfileStringW(section, key, L"(none)", value, 300, path.c_str());
    return value;
}

bool HasSection(const std::wstring& path, const wchar_t* section) {
    wchar_t keys[1000];
    return GetPrivateProfileSectionW(section, keys, 1000, path.c_str()) > 0;
}

class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        path_ = TempIni(L"veilcast-full-screen-");
        DeleteFileW(path_.c_str());
        lstrcpyW(g_settingsPath, path_.c_str());
        LoadFullScreenSettings();  // no file: on, and nothing remembered
    }
    void TearDown() override {
        DeleteFileW(path_.c_str());
        g_settingsPath[0] = L'\0';
        LoadFullScreenSettings();
    }
    // A captionless window of a class no rule knows, covering the monitor, in the foreground.
    HWND AddFullScreenWindow(const std::string& name = "browser",
                             const std::wstring& className = L"BrowserWindowClass") {
        HWND window = fake::AddWindow(name, className, L"Deck - Browser", true, kMonitor);
        fake::At(window).style = kFullScreenStyle;
        fake::SetForeground(window);
        return window;
    }
    bool Remembered() const { return HasSection(path_, L"HiddenWindow"); }
    std::wstring path_;
};

// Each condition refused on its own, beside the one window that meets them all.
struct Refusal {
    const char* what;
    std::function<void(HWND)> change;
    bool taken;
};

class FullScreenConditionTest : public FullScreenTest,
                                public ::testing::WithParamInterface<Refusal> {};

TEST_P(FullScreenConditionTest, TakesTheForegroundWindowOnlyWhenEveryConditionHolds) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Other deck");
    HWND window = AddFullScreenWindow();
    GetParam().change(window);
    bool visible = fake::At(window).visible;
    RECT r = fake::At(window).rect;
    std::string placement = "PlaceWindow(main," + std::to_string(r.left) + "," +
                            std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
                            std::to_string(r.bottom - r.top) + ")";
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_FALSE(fake::At(frame).minimised) << "no frame is minimised for it";
    if (!GetParam().taken) {
        EXPECT_EQ(fake::Actions(), Calls{});
        EXPECT_EQ(fake::At(window).visible, visible);
        EXPECT_FALSE(Remembered());
        return;
    }
    EXPECT_FALSE(fake::At(window).visible);
    const Calls actions = fake::Actions();
    EXPECT_NE(std::find(actions.begin(), actions.end(), placement), actions.end())
        << "the curtain over its rectangle";
    EXPECT_NE(fake::Foreground(), window) << "the keyboard stayed with the hidden window";
    EXPECT_TRUE(Remembered());
}

// The window is the only one of a process of that program.
std::function<void(HWND)> RunBy(const wchar_t* imagePath) {
    return [imagePath](HWND w) {
        fake::At(w).processId = 4100;
        fake::At(w).imagePath = imagePath;
    };
}

const Refusal kRefusals[] = {
    {"every condition holds", [](HWND) {}, true},
    {"on a second monitor",
     [](HWND w) {
         fake::SetMonitorRect(RECT{1024, 0, 2304, 720});
         fake::At(w).rect = RECT{1024, 0, 2304, 720};
     },
     true},
    {"hidden", [](HWND w) { fake::At(w).visible = false; }, false},
    {"minimised", [](HWND w) { fake::At(w).minimised = true; }, false},
    {"a child window", [](HWND w) { fake::At(w).topLevel = false; }, false},
    {"with its caption", [](HWND w) { fake::At(w).style |= WS_CAPTION; }, false},
    {"with a thin border", [](HWND w) { fake::At(w).style |= WS_BORDER; }, false},
    {"with a dialog frame", [](HWND w) { fake::At(w).style |= WS_DLGFRAME; }, false},
    {"a tool window", [](HWND w) { fake::At(w).exStyle = WS_EX_TOOLWINDOW; }, false},
    {"the work area only",
     [](HWND w) {
         fake::At(w).rect = RECT{0, 0, 1024, 728};
     },
     false},
    {"one pixel short",
     [](HWND w) {
         fake::At(w).rect = RECT{0, 0, 1024, 767};
     },
     false},
    {"beyond the monitor",
     [](HWND w) {
         fake::At(w).rect = RECT{-8, -8, 1032, 776};
     },
     false},
    {"Veilcast's own", [](HWND w) { fake::At(w).processId = 1; }, false},
    {"the shell's desktop", [](HWND w) { fake::At(w).className = L"Progman"; }, false},
    {"the desktop's worker", [](HWND w) { fake::At(w).className = L"WorkerW"; }, false},
    {"the taskbar", [](HWND w) { fake::At(w).className = L"Shell_TrayWnd"; }, false},
    {"a second taskbar", [](HWND w) { fake::At(w).className = L"Shell_SecondaryTrayWnd"; }, false},
    {"the desktop window", [](HWND) { fake::SetForeground(fake::Desktop()); }, false},
    {"no foreground window", [](HWND) { fake::SetForeground(nullptr); }, false},
    {"gone", [](HWND w) { fake::At(w).exists = false; }, false},
    {"cloaked", [](HWND w) { fake::At(w).cloaked = true; }, false},
    {"a Direct3D game has the screen", [](HWND) { fake::SetDirect3DFullScreen(true); }, false},
    {"a hung program's ghost", [](HWND w) { fake::At(w).className = L"Ghost"; }, false},
    {"the shell's explorer", RunBy(L"C:\\Windows\\explorer.exe"), false},
    {"the Start menu",
     RunBy(L"C:\\Windows\\SystemApps\\Microsoft.Windows.StartMenuExperienceHost_cw5n1h2txyewy"
           L"\\StartMenuExperienceHost.exe"),
     false},
    {"the shell's experience host", RunBy(L"C:\\Windows\\SystemApps\\ShellExperienceHost.exe"),
     false},
    {"search", RunBy(L"C:\\Windows\\SystemApps\\SearchHost.exe"), false},
    {"the older search", RunBy(L"C:\\Windows\\SystemApps\\SearchApp.exe"), false},
    {"the lock screen", RunBy(L"C:\\Windows\\SystemApps\\LockApp.exe"), false},
    {"the shell's name in capitals", RunBy(L"C:\\WINDOWS\\EXPLORER.EXE"), false},
    {"a program whose name only begins like the shell's",
     RunBy(L"C:\\Tools\\explorer.exe-player.exe"), true},
    {"a program whose name only ends like the shell's", RunBy(L"C:\\Tools\\myexplorer.exe"), true},
    {"a program in a folder named like the shell", RunBy(L"C:\\explorer.exe\\player.exe"), true},
};

INSTANTIATE_TEST_SUITE_P(Cases, FullScreenConditionTest, ::testing::ValuesIn(kRefusals),
                         CaseName<Refusal>);

TEST_F(FullScreenTest, TheRecordIsWrittenBeforeTheHideAndGoesOnceShown) {
    HWND window = AddFullScreenWindow();
    fake::At(window).processId = 4242;
    fake::At(window).processStarted = 133000000000000000ULL;
    ToggleSlideShow();
    // Read for the record before the hide, while the window is there to be read.
    const Calls& calls = fake::Calls();
    auto recorded = std::find(calls.begin(), calls.end(), "ReadProcessStartTime(4242)");
    auto hidden = std::find(calls.begin(), calls.end(), "ShowWindowAsync(browser,0)");
    EXPECT_LT(recorded, hidden);
    EXPECT_NE(hidden, calls.end());
    EXPECT_EQ(ReadKey(path_, L"HiddenWindow", L"Window"),
              std::to_wstring(reinterpret_cast<UINT_PTR>(window)));
    EXPECT_EQ(ReadKey(path_, L"HiddenWindow", L"Process"), L"4242");
    EXPECT_EQ(ReadKey(path_, L"HiddenWindow", L"Started"), L"133000000000000000");
    EXPECT_EQ(ReadKey(path_, L"HiddenWindow", L"Class"), L"BrowserWindowClass");

    // The next press: the fade-in, the show, the foreground, as for a slide show.
    fake::SetForeground(fake::Desktop());
    fake::ClearCalls();
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(window).visible);
    const Calls actions = fake::Actions();
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions[actions.size() - 2], "SetForegroundWindow(browser)");
    EXPECT_FALSE(Remembered()) << "the whole section goes";
    EXPECT_EQ(RememberedHiddenWindow(), nullptr);
}

// What the press read to find its window: the calls before the switch itself begins.
Calls CallsBeforeTheSwitch() {
    const Calls& calls = fake::Calls();
    return Calls(calls.begin(), std::find(calls.begin(), calls.end(), "RaiseTimerResolution()"));
}

TEST_F(FullScreenTest, TheRememberedWindowComesBackBeforeAnyRuleLooks) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    // A slide show starts meanwhile, and another full-screen window takes the foreground.
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    HWND other = AddFullScreenWindow("player", L"VideoPlayer");
    fake::ClearCalls();
    ToggleSlideShow();
    EXPECT_TRUE(fake::At(window).visible);
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_TRUE(fake::At(other).visible);
    // Only the window in front is read, to see whether it is a slide show.
    Calls looked = CallsBeforeTheSwitch();
    EXPECT_EQ(std::count(looked.begin(), looked.end(), "EnumTopLevelWindows()"), 0)
        << "no rule looked";
    EXPECT_EQ(std::count(looked.begin(), looked.end(), "GetMonitorRectOf(player)"), 0);
}

// A press acts on what is on screen: a slide show in front (or its presenter view, the slide show
// on the projector) is hidden while a window hidden before waits, and comes back at the next
// press. Whether that window is still Veilcast's to bring back depends on who showed it meanwhile.
struct InFront {
    const char* what;
    bool slideShowOpen;
    bool presenterViewInFront;
    bool itsProgramShowedIt;
};

class SlideShowInFrontTest : public FullScreenTest,
                             public ::testing::WithParamInterface<InFront> {};

TEST_P(SlideShowInFrontTest, IsSwitchedBeforeTheRememberedWindow) {
    const InFront& c = GetParam();
    HWND player = AddFullScreenWindow("player", L"VideoPlayer");
    ASSERT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    ASSERT_FALSE(fake::At(player).visible);
    if (c.itsProgramShowedIt) {
        // It went to its tray's menu and back.
        ASSERT_TRUE(fake::ShowByItsProgram(player, SW_SHOW));
        fake::ShowByItsProgram(player, SW_HIDE);
        fake::TakeMessages();
    }
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", c.slideShowOpen, kMonitor);
    fake::At(show).exists = c.slideShowOpen;
    HWND view = fake::AddWindow("view", L"screenClass", L"PowerPoint Presenter View", true,
                                RECT{0, 0, 1024, 740});
    fake::At(view).exists = c.presenterViewInFront;
    for (HWND window : {show, view}) fake::At(window).processId = 2000;
    fake::SetForeground(c.presenterViewInFront ? view : show);
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    if (!c.slideShowOpen) {
        EXPECT_TRUE(fake::At(player).visible) << "the remembered window comes back over the view";
        return;
    }
    EXPECT_FALSE(fake::At(show).visible);
    EXPECT_FALSE(fake::At(player).visible);
    fake::SetForeground(fake::Desktop());
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(show).visible) << "the slide show hidden last comes back first";
    EXPECT_FALSE(fake::At(player).visible);
    // Its own program hid it last: nothing brings it back, not even Exit.
    EXPECT_EQ(Remembered(), !c.itsProgramShowedIt);
    EXPECT_EQ(fake::Watched(), c.itsProgramShowedIt ? nullptr : player);
    ShowRememberedWindowIfHidden();
    fake::RunEveryProgram();
    EXPECT_EQ(fake::At(player).visible, !c.itsProgramShowedIt);
    EXPECT_FALSE(Remembered());
    EXPECT_EQ(fake::Watched(), nullptr) << "still watched once the record went";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideShowInFrontTest,
    ::testing::Values(
        InFront{"a slide show started while the player was hidden", true, false, false},
        InFront{"a slide show after the player went to its tray", true, false, true},
        InFront{"its presenter view, the slide show on the projector", true, true, false},
        // A presenter view alone is no slide show.
        InFront{"a presenter view alone", false, true, false}),
    CaseName<InFront>);

// A script's command means what it says while a record holds: /hide hides a slide show on screen
// even where a press would not take it (not in front), and /show brings back the hidden window
// even with a slide show in front, which it leaves alone. Each is reported done only when done.
struct CommandCase {
    const char* what;
    WPARAM command;
    bool slideShowInFront;
    bool playerShown;
    bool slideShowShown;
};

class RecordCommandTest : public FullScreenTest,
                          public ::testing::WithParamInterface<CommandCase> {};

TEST_P(RecordCommandTest, DoesWhatItSaysWhileARecordHolds) {
    const CommandCase& c = GetParam();
    HWND player = AddFullScreenWindow("player", L"VideoPlayer");
    ToggleSlideShow();
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, kMonitor);
    fake::At(show).processId = 2000;
    fake::SetForeground(c.slideShowInFront ? show : fake::Desktop());
    // As a command's process waits: a reply window of its class, which the outcome is posted to.
    WNDCLASSW replyClass = {};
    replyClass.lpfnWndProc = DefWindowProcW;
    replyClass.hInstance = GetModuleHandleW(nullptr);
    replyClass.lpszClassName = kCommandReplyClass;
    RegisterClassW(&replyClass);
    HWND reply = CreateWindowExW(0, kCommandReplyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(reply);
    g_takesOutsideCommands = true;
    OnOutsideCommand(g_mainWindow, c.command, reinterpret_cast<LPARAM>(reply), DefWindowProcW);
    g_takesOutsideCommands = false;
    fake::RunEveryProgram();
    MSG outcome = {};
    bool told = PeekMessageW(&outcome, reply, WM_COMMANDOUTCOME, WM_COMMANDOUTCOME, PM_REMOVE);
    DestroyWindow(reply);
    UnregisterClassW(kCommandReplyClass, GetModuleHandleW(nullptr));
    EXPECT_EQ(fake::At(show).visible, c.slideShowShown);
    EXPECT_EQ(fake::At(player).visible, c.playerShown);
    ASSERT_TRUE(told);
    EXPECT_EQ(outcome.wParam, static_cast<WPARAM>(kCommandDone));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordCommandTest,
    ::testing::Values(
        CommandCase{"a hide, the slide show on screen behind", kCommandHide, false, false, false},
        CommandCase{"a hide, the slide show in front", kCommandHide, true, false, false},
        CommandCase{"a show, the slide show in front", kCommandShow, true, true, true},
        CommandCase{"a show, the slide show on screen behind", kCommandShow, false, true, true}),
    CaseName<CommandCase>);

// Two programs' slide shows on screen, another program's deck in front of the one the class rules
// find first: with a record held, a press takes only a window that something finds again. Exit
// brings back what the presses hid, whatever they took.
TEST_F(FullScreenTest, NothingHiddenWhileARecordHoldsIsLeftHiddenAtExit) {
    enum Front { Deck, Show, Desktop };
    const std::vector<std::vector<Front>> sequences = {
        {Deck}, {Deck, Show}, {Show}, {Show, Deck}, {Deck, Desktop, Show}};
    for (const std::vector<Front>& sequence : sequences) {
        SCOPED_TRACE(testing::PrintToString(sequence));
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        ForgetHiddenWindow();
        HWND player = AddFullScreenWindow("player", L"VideoPlayer");
        ToggleSlideShow();
        ASSERT_TRUE(Remembered());
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, kMonitor);
        fake::At(show).processId = 2000;
        HWND deck = fake::AddWindow("deck", L"SUMATRA_PDF_FRAME", L"talk.pdf", true, kMonitor);
        fake::At(deck).processId = 3000;
        fake::At(deck).style = WS_POPUP | WS_VISIBLE;
        for (Front front : sequence) {
            fake::SetForeground(front == Deck ? deck : front == Show ? show : fake::Desktop());
            ToggleSlideShow();
        }
        // As the program's end does it.
        AskBackAtTheEnd(FindSlideShowWindow());
        ShowRememberedWindowIfHidden();
        fake::RunEveryProgram();
        for (HWND window : {player, show, deck}) {
            EXPECT_TRUE(fake::At(window).visible) << fake::At(window).name << " left hidden";
        }
    }
}

// The shows Veilcast asked itself are not taken for its program's: a show that a busy program
// carries out only after Veilcast asked it back undoes nothing.
TEST_F(FullScreenTest, VeilcastsOwnShowUndoneLaterLeavesTheRecord) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    fake::SetForeground(fake::Desktop());
    fake::At(window).hangsBefore = "ShowWindowAsync";
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotAnswering);
    // It wakes: the show, then the hide that undoes it.
    fake::At(window).hangsBefore.clear();
    fake::Answer(window);
    fake::TakeMessages();
    ASSERT_FALSE(fake::At(window).visible);
    EXPECT_EQ(RememberedHiddenWindow(), window);
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(window).visible);
}

TEST_F(FullScreenTest, EveryClassRuleComesBeforeTheFullScreenRule) {
    for (const wchar_t* slideClass :
         {L"screenClass", L"TSlideShowDlg.UnicodeClass", L"SUMATRA_PDF_FRAME"}) {
        SCOPED_TRACE(std::string(slideClass, slideClass + lstrlenW(slideClass)));
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        HWND window = AddFullScreenWindow();
        HWND show = fake::AddWindow("show", slideClass, L"Deck");
        fake::At(show).style = WS_POPUP | WS_VISIBLE;
        fake::SetForeground(window);
        ToggleSlideShow();
        EXPECT_FALSE(fake::At(show).visible);
        EXPECT_TRUE(fake::At(window).visible);
        EXPECT_FALSE(Remembered());
        // The foreground is read (whether it covers the slide show), but not measured.
        Calls looked = CallsBeforeTheSwitch();
        EXPECT_EQ(std::count(looked.begin(), looked.end(), "GetMonitorRectOf(browser)"), 0);
    }
}

TEST_F(FullScreenTest, TheRuleAddsNoListing) {
    for (int i = 0; i < 10; ++i) fake::AddWindow("other", L"Other");
    AddFullScreenWindow();
    fake::ClearCalls();  // the start's search for a record left on a window is no press's
    ToggleSlideShow();
    const Calls& calls = fake::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnumTopLevelWindows()"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ReadClassName(other)"), 1 * 10);
}

// A record that no longer fits its window is dropped, and the window is left as it is.
struct StaleRecord {
    const char* what;
    std::function<void(HWND)> change;
};

class StaleRecordTest : public FullScreenTest, public ::testing::WithParamInterface<StaleRecord> {};

TEST_P(StaleRecordTest, IsDroppedAndItsWindowLeftAlone) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    ASSERT_TRUE(Remembered());
    GetParam().change(window);
    bool visible = fake::At(window).visible;
    fake::SetForeground(fake::Desktop());
    fake::ClearCalls();
    ToggleSlideShow();
    EXPECT_EQ(fake::Actions(), Calls{});
    EXPECT_EQ(fake::At(window).visible, visible);
    EXPECT_FALSE(Remembered());
    EXPECT_EQ(RememberedHiddenWindow(), nullptr);
    EXPECT_EQ(fake::Watched(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleRecordTest,
    ::testing::Values(
        // The window handle now another process's, while the recorded one still runs.
        StaleRecord{"another process id",
                    [](HWND w) {
                        HWND sibling = fake::AddWindow("sibling", L"Other", L"", false);
                        fake::At(sibling).processId = fake::At(w).processId;
                        fake::At(sibling).processStarted = fake::At(w).processStarted;
                        fake::At(w).processId = 777;
                        fake::At(w).processStarted = 1;
                    }},
        StaleRecord{"another creation time", [](HWND w) { fake::At(w).processStarted += 1; }},
        StaleRecord{"another class", [](HWND w) { fake::At(w).className = L"Reused"; }},
        StaleRecord{"gone", [](HWND w) { fake::At(w).exists = false; }},
        StaleRecord{"its process no longer opens",
                    [](HWND w) { fake::At(w).processOpens = false; }},
        StaleRecord{"shown by someone else", [](HWND w) { fake::At(w).visible = true; }},
        StaleRecord{"shown and hidden again by its program",
                    [](HWND w) {
                        fake::ShowByItsProgram(w, SW_SHOWNORMAL);
                        fake::ShowByItsProgram(w, SW_HIDE);
                        fake::TakeMessages();
                    }}),
    CaseName<StaleRecord>);

TEST_F(FullScreenTest, ADroppedRecordLetsTheRulesLookAtTheSamePress) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    fake::At(window).exists = false;  // its program ended
    HWND other = AddFullScreenWindow("player", L"VideoPlayer");
    ToggleSlideShow();
    EXPECT_FALSE(fake::At(other).visible);
    EXPECT_EQ(ReadKey(path_, L"HiddenWindow", L"Class"), L"VideoPlayer");
}

TEST_F(FullScreenTest, ARestartReadsTheRecordAndItsExitShowsTheWindow) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    // As a new start: the record in memory is gone, the file's is read back.
    ForgetHiddenWindow();
    ASSERT_FALSE(Remembered());
    HiddenWindowRecord record = {window, fake::At(window).processId,
                                 fake::At(window).processStarted, L"BrowserWindowClass"};
    ASSERT_TRUE(WriteHiddenWindowRecord(g_settingsPath, record));
    LoadFullScreenSettings();
    fake::ClearCalls();
    ShowRememberedWindowIfHidden();
    EXPECT_EQ(fake::Actions(),
              (Calls{"ShowWindowAsync(browser,8)", "Sleep(5)", "SetForegroundWindow(browser)"}));
    EXPECT_FALSE(Remembered());
    fake::ClearCalls();
    ShowRememberedWindowIfHidden();
    EXPECT_EQ(fake::Actions(), Calls{});
}

// A new start does not know what happened to the window while no Veilcast ran, but watches it
// from then on.
TEST_F(FullScreenTest, ARestartWatchesTheRecordedWindowFromThenOn) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    ForgetHiddenWindow();
    HiddenWindowRecord record = {window, fake::At(window).processId,
                                 fake::At(window).processStarted, L"BrowserWindowClass"};
    ASSERT_TRUE(WriteHiddenWindowRecord(g_settingsPath, record));
    LoadFullScreenSettings();
    EXPECT_EQ(fake::Watched(), window);
    fake::ShowByItsProgram(window, SW_SHOWNORMAL);
    fake::ShowByItsProgram(window, SW_HIDE);
    fake::TakeMessages();
    fake::ClearCalls();
    ShowRememberedWindowIfHidden();
    EXPECT_EQ(fake::Actions(), Calls{}) << "Exit brought back a window its program hid";
    EXPECT_FALSE(Remembered());
}

TEST_F(FullScreenTest, AnUnwritableSettingsFileLeavesTheSwitchWorkingFromMemory) {
    lstrcpyW(g_settingsPath, L"C:\\no-such-folder-for-veilcast\\Veilcast.exe.ini");
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    EXPECT_FALSE(fake::At(window).visible);
    fake::SetForeground(fake::Desktop());
    ToggleSlideShow();
    EXPECT_TRUE(fake::At(window).visible);
}

// A refused hide is told. Its record stays while the hide might still come (a program that
// answers may carry it out later), and goes as soon as the window is seen on screen.
TEST_F(FullScreenTest, ARefusedHideIsToldAndItsRecordGoesOnceTheWindowIsSeen) {
    HWND window = AddFullScreenWindow();
    fake::At(window).refusesHide = true;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotHidden);
    EXPECT_TRUE(Remembered());
    EXPECT_EQ(RememberedHiddenWindow(), nullptr) << "a window on screen is no hidden window";
    EXPECT_FALSE(Remembered());
}

// A program that answers but hides its window only after the whole switch: the hide is told
// as refused, and the window, hidden after all, is still found by the next press.
TEST_F(FullScreenTest, AHideThatComesAfterTheSwitchIsStillFoundByTheNextPress) {
    HWND window = AddFullScreenWindow();
    fake::At(window).takesMs = 2500;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotHidden);
    fake::RunEveryProgram();
    ASSERT_FALSE(fake::At(window).visible);
    EXPECT_EQ(RememberedHiddenWindow(), window);
    fake::At(window).takesMs = 0;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(window).visible);
    EXPECT_FALSE(Remembered());
}

// Its program has more rights than Veilcast: told at once, and nothing is remembered.
TEST_F(FullScreenTest, AWindowOfAProgramWithMoreRightsIsToldAtOnceAndNotRemembered) {
    HWND window = AddFullScreenWindow();
    fake::At(window).moreRights = true;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotHidden);
    EXPECT_TRUE(fake::At(window).visible);
    EXPECT_FALSE(Remembered());
    EXPECT_EQ(fake::Now(), 0u);
}

TEST_F(FullScreenTest, ANotAnsweringWindowIsLeftAloneAndStaysRemembered) {
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    fake::At(window).hung = true;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotAnswering);
    EXPECT_FALSE(fake::At(window).visible);
    EXPECT_TRUE(Remembered());
}

// A record read from the file holds only for a window that the rule could have hidden.
struct FileRecordCase {
    const char* what;
    std::function<void(HWND)> change;  // to the hidden window
    bool zeroTime;                     // the file says "Started=0"
    bool holds;
};

class FileRecordTest : public FullScreenTest,
                       public ::testing::WithParamInterface<FileRecordCase> {};

TEST_P(FileRecordTest, ShowsOnlyAWindowTheRuleCouldHaveHidden) {
    HWND window = fake::AddWindow("hidden", L"BrowserWindowClass", L"", false, kMonitor);
    fake::At(window).style = WS_POPUP;
    fake::At(window).processId = 4242;
    fake::At(window).processStarted = 133000000000000000ULL;
    GetParam().change(window);
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    HiddenWindowRecord record = {window, 4242, GetParam().zeroTime ? 0 : 133000000000000000ULL,
                                 L"BrowserWindowClass"};
    ASSERT_TRUE(WriteHiddenWindowRecord(g_settingsPath, record));
    LoadFullScreenSettings();
    ToggleSlideShow();
    EXPECT_EQ(fake::At(window).visible, GetParam().holds);
    EXPECT_EQ(fake::At(show).visible, GetParam().holds) << "otherwise the slide show is hidden";
    EXPECT_FALSE(Remembered());
}

const FileRecordCase kFileRecords[] = {
    {"a whole record of a hidden window", [](HWND) {}, false, true},
    {"Started=0", [](HWND) {}, true, false},
    {"Started=0 of a process that cannot be opened",
     [](HWND w) { fake::At(w).processOpens = false; }, true, false},
    {"a process that cannot be opened", [](HWND w) { fake::At(w).processOpens = false; }, false,
     false},
    {"a child window",
     [](HWND w) {
         fake::At(w).topLevel = false;
         fake::At(w).style = WS_CHILD;
     },
     false, false},
    {"the child style alone", [](HWND w) { fake::At(w).style = WS_CHILD; }, false, false},
    // SetParent without the child style, as some programs embed another's window.
    {"a parent set without the child style", [](HWND w) { fake::At(w).topLevel = false; }, false,
     false},
    {"an owned tool window", [](HWND w) { fake::At(w).exStyle = WS_EX_TOOLWINDOW; }, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FileRecordTest, ::testing::ValuesIn(kFileRecords),
                         CaseName<FileRecordCase>);

// The record must outlive Veilcast: in the file, or on the window where the file cannot be
// written. Without either the window is not hidden at all.
struct KeepCase {
    const char* what;
    bool fileWritable;
    bool propertyAccepted;
    bool processOpens;
    SwitchOutcome outcome;
};

class KeepRecordTest : public FullScreenTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepRecordTest, HidesOnlyWhatANewStartFindsAgain) {
    const KeepCase& c = GetParam();
    if (!c.fileWritable) lstrcpyW(g_settingsPath, L"C:\\no-such-folder-for-veilcast\\V.exe.ini");
    HWND window = AddFullScreenWindow();
    fake::At(window).refusesProperties = !c.propertyAccepted;
    fake::At(window).processOpens = c.processOpens;
    EXPECT_EQ(ToggleSlideShow(), c.outcome);
    const Calls& calls = fake::Calls();
    if (c.outcome == SwitchOutcome::NotKept) {
        EXPECT_TRUE(fake::At(window).visible);
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) {
                                    return call.rfind("SetWindowAlpha", 0) == 0 ||
                                           call.rfind("ShowWindowAsync", 0) == 0;
                                }),
                  0)
            << "no curtain and no hide";
        EXPECT_FALSE(Remembered());
        EXPECT_EQ(fake::Property(window, L"VeilcastHiddenWindow"), nullptr);
        return;
    }
    ASSERT_FALSE(fake::At(window).visible);
    EXPECT_EQ(Remembered(), c.fileWritable);
    EXPECT_EQ(fake::Property(window, L"VeilcastHiddenWindow") != nullptr, !c.fileWritable);
    // Another start (after a crash, say) finds it and shows it at its first press.
    LoadFullScreenSettings();
    EXPECT_EQ(RememberedHiddenWindow(), window);
    fake::SetForeground(fake::Desktop());
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(window).visible);
    EXPECT_FALSE(Remembered());
    EXPECT_EQ(fake::Property(window, L"VeilcastHiddenWindow"), nullptr) << "the record goes";
}

const KeepCase kKeepCases[] = {
    {"in the settings file", true, true, true, SwitchOutcome::Done},
    {"on the window when the file cannot be written", false, true, true, SwitchOutcome::Done},
    {"neither file nor window", false, false, true, SwitchOutcome::NotKept},
    {"a process that cannot be opened", true, true, false, SwitchOutcome::NotKept},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeepRecordTest, ::testing::ValuesIn(kKeepCases),
                         CaseName<KeepCase>);

TEST_F(FullScreenTest, ARecordOnAShownWindowIsNoRecordAndGoesWithTheShow) {
    lstrcpyW(g_settingsPath, L"C:\\no-such-folder-for-veilcast\\V.exe.ini");
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    // Shown by its own program; a new start does not take it as hidden by Veilcast.
    fake::At(window).visible = true;
    LoadFullScreenSettings();
    EXPECT_EQ(RememberedHiddenWindow(), nullptr);
    // Its old run still knew it: the property goes once the record no longer holds.
    fake::At(window).visible = false;
    LoadFullScreenSettings();
    fake::At(window).visible = true;
    EXPECT_EQ(RememberedHiddenWindow(), nullptr);
    EXPECT_EQ(fake::Property(window, L"VeilcastHiddenWindow"), nullptr);
}

// Moved to another desktop while hidden: still Veilcast's to bring back.
TEST_F(FullScreenTest, AHiddenWindowLaterCloakedComesBackAtThePressAndAtExit) {
    for (bool atExit : {false, true}) {
        SCOPED_TRACE(atExit ? "Exit" : "the next press");
        HWND window = AddFullScreenWindow();
        ToggleSlideShow();
        ASSERT_FALSE(fake::At(window).visible);
        fake::At(window).cloaked = true;
        fake::SetForeground(fake::Desktop());
        if (atExit) {
            ShowRememberedWindowIfHidden();
        } else {
            EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
        }
        EXPECT_TRUE(fake::At(window).visible);
        EXPECT_FALSE(Remembered());
        fake::At(window).exists = false;
    }
}

// The off switch: only "FullScreenWindows=0" in section "Veilcast".
struct SwitchCase {
    const char* content;  // nullptr: no file
    bool on;
};

class FullScreenSwitchTest : public FullScreenTest,
                             public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FullScreenSwitchTest, OnlyZeroTurnsTheRuleOff) {
    if (GetParam().content) {
        HANDLE file =
            CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, GetParam().content, lstrlenA(GetParam().content), &written, nullptr);
        CloseHandle(file);
    }
    LoadFullScreenSettings();
    EXPECT_EQ(FullScreenRuleOn(), GetParam().on);
    HWND window = AddFullScreenWindow();
    ToggleSlideShow();
    EXPECT_EQ(fake::At(window).visible, !GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullScreenSwitchTest,
    ::testing::Values(SwitchCase{nullptr, true}, SwitchCase{"[Veilcast]\r\nHotkey=3144\r\n", true},
                      SwitchCase{"[Veilcast]\r\nFullScreenWindows=0\r\n", false},
                      SwitchCase{"[Veilcast]\r\nFullScreenWindows=1\r\n", true},
                      SwitchCase{"[Veilcast]\r\nFullScreenWindows=no\r\n", true},
                      SwitchCase{"[Veilcast]\r\nFullScreenWindows=00\r\n", true},
                      SwitchCase{"[Veilcast]\r\nFullScreenWindows=\r\n", true},
                      SwitchCase{"[Other]\r\nFullScreenWindows=0\r\n", true}));

// Records read back from the file: anything but a whole record counts as none.
struct RecordFileCase {
    const char* content;
    bool whole;
};

class RecordFileTest : public FullScreenTest,
                       public ::testing::WithParamInterface<RecordFileCase> {};

TEST_P(RecordFileTest, ReadsOnlyAWholeRecord) {
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, GetParam().content, lstrlenA(GetParam().content), &written, nullptr);
    CloseHandle(file);
    HiddenWindowRecord record = {};
    EXPECT_EQ(ReadHiddenWindowRecord(path_.c_str(), &record), GetParam().whole);
    if (GetParam().whole) {
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(record.window), 66048u);
        EXPECT_EQ(record.processId, 312u);
        EXPECT_EQ(record.processStarted, 133485000000000000ULL);
        EXPECT_STREQ(record.className, L"BrowserWindowClass");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFileTest,
    ::testing::Values(
        RecordFileCase{"[HiddenWindow]\r\nWindow=66048\r\nProcess=312\r\nStarted="
                       "133485000000000000\r\nClass=BrowserWindowClass\r\n",
                       true},
        RecordFileCase{"[HiddenWindow]\r\nProcess=312\r\nStarted=1\r\nClass=A\r\n", false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=66048\r\nStarted=1\r\nClass=A\r\n", false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=66048\r\nProcess=312\r\nClass=A\r\n", false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=66048\r\nProcess=312\r\nStarted=1\r\n", false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=0\r\nProcess=312\r\nStarted=1\r\nClass=A\r\n",
                       false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=12x\r\nProcess=312\r\nStarted=1\r\nClass=A\r\n",
                       false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=-5\r\nProcess=312\r\nStarted=1\r\nClass=A\r\n",
                       false},
        RecordFileCase{"[HiddenWindow]\r\nWindow=1\r\nProcess=312\r\nStarted="
                       "99999999999999999999\r\nClass=A\r\n",
                       false},
        RecordFileCase{"[Veilcast]\r\nHotkey=3144\r\n", false}));

// Any class name a window can have reads back from the real file as it was: the file's own
// functions would drop surrounding spaces and quotes, and an ANSI file other letters.
TEST_F(FullScreenTest, AnyClassNameReadsBackExactlyFromTheFile) {
    std::wstring longest;
    const wchar_t kMix[] = L" \"'=;[]\\\u00e9\u65e5\t";
    while (longest.size() < kRecordClassCapacity - 1) longest += kMix[longest.size() % 11];
    const std::wstring names[] = {L" SpaceDeck ",
                                  L"\"QuotedDeck\"",
                                  L"'Single'",
                                  L"[Deck]",
                                  L"Key=Value",
                                  L";NotAComment",
                                  L"#32770",
                                  L"C:\\Decks\\u0041",
                                  L"\\",
                                  L"\u65e5\u672c\u8a9e\u306e\u30c7\u30c3\u30ad",
                                  L"\u00dcbersicht \u041f\u0440\u0435\u0437\u0435\u043d\u0442",
                                  L"\U0001F4FD Projector",
                                  L"Tab\tand\rreturn",
                                  longest};
    HWND window = AddFullScreenWindow();
    for (const std::wstring& name : names) {
        SCOPED_TRACE(testing::PrintToString(name.size()) + " characters");
        DeleteFileW(path_.c_str());
        HiddenWindowRecord record = {window, 4242, 133000000000000000ULL, {}};
        lstrcpynW(record.className, name.c_str(), kRecordClassCapacity);
        ASSERT_TRUE(WriteHiddenWindowRecord(path_.c_str(), record));
        HiddenWindowRecord read = {};
        ASSERT_TRUE(ReadHiddenWindowRecord(path_.c_str(), &read));
        EXPECT_EQ(std::wstring(read.className), name);
        EXPECT_EQ(read.window, window);
    }
    // A record an earlier version wrote, unquoted, with a backslash in the class, still reads.
    DeleteFileW(path_.c_str());
    HiddenWindowRecord record = {window, 4242, 133000000000000000ULL, L"Old"};
    ASSERT_TRUE(WriteHiddenWindowRecord(path_.c_str(), record));
    WritePrivateProfileStringW(L"HiddenWindow", L"Class", L"Old\\Deck", path_.c_str());
    HiddenWindowRecord read = {};
    ASSERT_TRUE(ReadHiddenWindowRecord(path_.c_str(), &read));
    EXPECT_STREQ(read.className, L"Old\\Deck");
}

}  // namespace
