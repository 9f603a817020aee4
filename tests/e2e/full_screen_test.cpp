// Another program's full-screen window, with stand-ins in their own processes: a captionless
// window of a class no rule knows, sized to the monitor, in the foreground (as a browser's deck
// in full screen is).
#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const wchar_t kBrowserClass[] = L"BrowserWindowClass";

std::wstring Window(const std::wstring& options, const wchar_t* className = kBrowserClass) {
    return L"\"" + std::wstring(className) + L"|Deck - Browser|0,0,1024,768|" + options + L"\"";
}

RECT MonitorRect(HWND window) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcMonitor;
}

ULONGLONG CreationTime(HANDLE process) {
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

class FullScreenTest : public PresentationTest {
protected:
    void TearDown() override {
        PresentationTest::TearDown();
        Kill(player_);
    }
    // Starts a stand-in with that one window and puts it in the foreground; the window, or null.
    HWND OpenWindow(const std::wstring& description, const wchar_t* className = kBrowserClass) {
        Kill(player_);
        player_ = Start(BinFolder() + L"StandInShow.exe", description);
        window_ = WaitForWindow(className, player_);
        if (!window_ || !WaitUntil([&] { return IsWindowVisible(window_) != FALSE; }))
            return nullptr;
        SetForegroundWindow(window_);
        if (!WaitUntil([&] { return GetForegroundWindow() == window_; }, 5000)) return nullptr;
        return window_;
    }
    bool Shown() const { return IsWindowVisible(window_) != FALSE; }
    bool WaitWindowSwitched(bool shown) {
        return WaitUntil([&] { return Shown() == shown && !IsWindowVisible(main_); });
    }
    // A curtain within 1.5 s of a press means it switched something.
    bool CurtainAfterPress() {
        Press();
        return WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }, 1500);
    }
    std::wstring RecordKey(const wchar_t* key) const {
        wchar_t value[300];
        GetPrivateProfileStringW(L"HiddenWindow", key, L"", value, 300, SettingsPath().c_str());
        return value;
    }
    bool Remembered() const {
        return ReadTextFile(SettingsPath()).find(L"[HiddenWindow]") != std::wstring::npos;
    }
    // Held open without sharing, as another program may: every write fails.
    HANDLE HoldSettingsFile() const {
        return CreateFileW(SettingsPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_ALWAYS, 0, nullptr);
    }
    // Veilcast started beside a full-screen window, hidden by a press with the settings file held
    // (held until the returned handle is closed).
    HANDLE HideWithTheSettingsFileHeld() {
        StartVeilcast();
        EXPECT_TRUE(OpenWindow(Window(L"popup")));
        HANDLE held = HoldSettingsFile();
        EXPECT_NE(held, INVALID_HANDLE_VALUE);
        Press();
        EXPECT_TRUE(WaitWindowSwitched(false));
        return held;
    }
    // The record goes right after the show, once the switch has ended.
    bool WaitForgotten() {
        return WaitUntil([&] { return !Remembered(); }, 3000);
    }

    Process player_;
    HWND window_ = nullptr;
};

TEST_F(FullScreenTest, HiddenUnderTheCurtainRememberedAndShownAgainWithTheForeground) {
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    RECT rect = {};
    GetWindowRect(window_, &rect);
    ASSERT_TRUE(SameRect(rect, MonitorRect(window_))) << "the stand-in covers its monitor";

    bool curtainOver = false;
    TimedPress([&] { return !Shown() && !IsWindowVisible(main_); }, rect, &curtainOver);
    ASSERT_FALSE(Shown());
    EXPECT_TRUE(curtainOver) << "the curtain was not over the window";
    EXPECT_NE(GetForegroundWindow(), window_) << "the desktop has the foreground";
    EXPECT_EQ(RecordKey(L"Window"), std::to_wstring(reinterpret_cast<UINT_PTR>(window_)));
    EXPECT_EQ(RecordKey(L"Process"), std::to_wstring(player_.id));
    EXPECT_EQ(RecordKey(L"Started"), std::to_wstring(CreationTime(player_.handle)));
    EXPECT_EQ(RecordKey(L"Class"), kBrowserClass);

    Press();
    ASSERT_TRUE(WaitWindowSwitched(true));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }, 2000));
    EXPECT_FALSE(IsIconic(window_));
    EXPECT_TRUE(WaitForgotten()) << ReadTextFile(SettingsPath());
}

TEST_F(FullScreenTest, AMaximisedWindowAToolWindowAndTheDesktopInFrontAreLeftAlone) {
    StartVeilcast();
    const struct {
        const char* what;
        std::wstring window;
        bool desktopInFront;
        bool fillsMonitor;  // only one condition fails
    } cases[] = {
        {"maximised with its caption", Window(L"maximised"), false, false},
        {"with its caption, sized to the monitor", Window(L""), false, true},
        {"full-screen tool window", Window(L"popup,tool"), false, true},
        {"the desktop in front", Window(L"popup"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenWindow(c.window));
        RECT rect = {};
        GetWindowRect(window_, &rect);
        if (c.fillsMonitor) ASSERT_TRUE(SameRect(rect, MonitorRect(window_)));
        if (c.desktopInFront) {
            SetForegroundWindow(GetDesktopWindow());
            ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() != window_; }, 5000));
        }
        EXPECT_FALSE(CurtainAfterPress()) << "a curtain for a window that is not full screen";
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(IsIconic(window_));
        EXPECT_FALSE(Remembered());
    }
}

// The window in front covers the slide show: the first press brings the slide show back in
// front of it, and the next ones switch the slide show.
TEST_F(FullScreenTest, BesideAPresentationItsSlideShowIsSwitchedAndTheWindowLeftAlone) {
    StartPresentation(kDeck);
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    Press();
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }));
    EXPECT_TRUE(WaitSwitched(true));
    EXPECT_TRUE(Shown());
    for (bool shown : {false, true}) {
        Press();
        EXPECT_TRUE(WaitSwitched(shown));
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(Remembered());
    }
}

TEST_F(FullScreenTest, ANewVeilcastShowsTheWindowAtItsFirstPressOrAtItsExit) {
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    Press();
    ASSERT_TRUE(WaitWindowSwitched(false));
    Kill(veilcast_);
    StartVeilcast();
    Press();
    EXPECT_TRUE(WaitWindowSwitched(true)) << "the first press of a new start";
    EXPECT_TRUE(WaitForgotten());

    // Another run: hidden, killed, and the new start's Exit shows it.
    SetForegroundWindow(window_);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }, 5000));
    Press();
    ASSERT_TRUE(WaitWindowSwitched(false));
    Kill(veilcast_);
    StartVeilcast();
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(Shown()) << "Exit left the window hidden";
    EXPECT_FALSE(Remembered());
}

// Classes that the settings file's own functions would change (the spaces and the quotes around
// them dropped): a crash, and the next start's first press brings the window back.
TEST_F(FullScreenTest, WindowsOfOddClassesComeBackAfterACrash) {
    struct OddClass {
        const wchar_t* name;
        const wchar_t* onTheCommandLine;
    };
    const OddClass classes[] = {{L" SpaceDeck ", L" SpaceDeck "},
                                {L"\"QuotedDeck\"", L"\\\"QuotedDeck\\\""}};
    for (const OddClass& odd : classes) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(odd.name)));
        StartVeilcast();
        ASSERT_TRUE(OpenWindow(Window(L"popup", odd.onTheCommandLine), odd.name));
        Press();
        ASSERT_TRUE(WaitWindowSwitched(false));
        Kill(veilcast_);
        StartVeilcast();
        Press();
        EXPECT_TRUE(WaitWindowSwitched(true)) << "the first press after the crash";
        EXPECT_TRUE(WaitForgotten());
        EndVeilcast();
    }
}

TEST_F(FullScreenTest, ExitAndTheEndOfTheSessionShowAHiddenWindowAlsoAfterARestart) {
    for (bool restarted : {false, true}) {
        for (bool sessionEnds : {false, true}) {
            SCOPED_TRACE(std::string(restarted ? "restarted, " : "") +
                         (sessionEnds ? "the session ends" : "WM_CLOSE"));
            if (!IsRunning(veilcast_)) StartVeilcast();
            ASSERT_TRUE(OpenWindow(Window(L"popup")));
            Press();
            ASSERT_TRUE(WaitWindowSwitched(false));
            if (restarted) {
                Kill(veilcast_);
                StartVeilcast();
            }
            if (sessionEnds) {
                DWORD_PTR answer = 0;
                ASSERT_TRUE(SendMessageTimeoutW(main_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF,
                                                SMTO_NORMAL, 5000, &answer));
            } else {
                PostMessageW(main_, WM_CLOSE, 0, 0);
                EXPECT_EQ(WaitForExit(veilcast_), 0u);
            }
            // Asked without waiting on its program, which shows it as soon as it runs.
            EXPECT_TRUE(WaitUntil([&] { return Shown(); }, 2000));
            EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }, 2000));
            EXPECT_FALSE(Remembered());
            Kill(veilcast_);
        }
    }
}

TEST_F(FullScreenTest, WhenTheHiddenWindowsProgramEndsTheNextPressTakesANewWindow) {
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    Press();
    ASSERT_TRUE(WaitWindowSwitched(false));
    DWORD oldProcess = player_.id;
    ASSERT_TRUE(OpenWindow(Window(L"popup", L"VideoPlayerClass"), L"VideoPlayerClass"));
    Press();
    EXPECT_TRUE(WaitWindowSwitched(false));
    EXPECT_EQ(RecordKey(L"Class"), L"VideoPlayerClass");
    EXPECT_EQ(RecordKey(L"Process"), std::to_wstring(player_.id));
    EXPECT_NE(RecordKey(L"Process"), std::to_wstring(oldProcess));
}

int g_showsSeen = 0;
void CALLBACK CountShow(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_WINDOW) ++g_showsSeen;
}

// The player's own program shows the window and hides it again (a player going to its tray's
// menu and back): here the test does, from a process of its own. True when this system told a
// watcher in another process (the test itself) of that show, as Windows does.
bool ShowAndHideAgainAsItsProgram(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    g_showsSeen = 0;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, CountShow,
                                         processId, 0, WINEVENT_OUTOFCONTEXT);
    ShowWindow(window, SW_SHOWNORMAL);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
    ShowWindow(window, SW_HIDE);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) == FALSE; }));
    // Out-of-context events reach the watcher as it takes its messages.
    DWORD start = GetTickCount();
    while (g_showsSeen == 0 && GetTickCount() - start < 1000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    if (hook) UnhookWinEvent(hook);
    return g_showsSeen > 0;
}

// A press acts on what is on screen: after the hidden player went to its tray and a slide show
// came in front, the press hides the slide show and leaves the player where its program put it,
// and the press after brings the slide show back.
TEST_F(FullScreenTest, ASlideShowInFrontIsSwitchedAfterTheHiddenPlayerWentToItsTray) {
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    Press();
    ASSERT_TRUE(WaitWindowSwitched(false));
    ShowAndHideAgainAsItsProgram(window_);
    StartPresentation(kDeck);
    SetForegroundWindow(slide_);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }, 5000));
    for (bool slideShown : {false, true}) {
        SCOPED_TRACE(slideShown ? "the press after" : "the press with the slide show in front");
        Press();
        EXPECT_TRUE(WaitSwitched(slideShown));
        EXPECT_FALSE(Shown()) << "the player came back";
    }
}

// Once its own program showed it, the player is no longer Veilcast's: Exit leaves it hidden, and
// its record goes. Windows tells Veilcast of the show (EVENT_OBJECT_SHOW, out of context).
TEST_F(FullScreenTest, ExitLeavesAPlayerHiddenThatItsProgramShowedMeanwhile) {
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    Press();
    ASSERT_TRUE(WaitWindowSwitched(false));
    if (!ShowAndHideAgainAsItsProgram(window_)) {
        GTEST_SKIP() << "this system tells no other process of a window's show (Wine 8.0 sends "
                        "no EVENT_OBJECT_SHOW to an out-of-context hook)";
    }
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_FALSE(WaitUntil([&] { return Shown(); }, 1000)) << "Exit brought the player back";
    EXPECT_FALSE(Remembered());
}

TEST_F(FullScreenTest, FullScreenWindowsZeroTurnsTheRuleOff) {
    WriteTextFile(SettingsPath(), "[Veilcast]\r\nFullScreenWindows=0\r\n");
    StartVeilcast();
    ASSERT_TRUE(OpenWindow(Window(L"popup")));
    EXPECT_FALSE(CurtainAfterPress());
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Remembered());
}

TEST_F(FullScreenTest, ASettingsFileThatCannotBeWrittenStillSwitchesBothWays) {
    HANDLE held = HideWithTheSettingsFileHeld();
    Press();
    EXPECT_TRUE(WaitWindowSwitched(true));
    CloseHandle(held);
    EXPECT_FALSE(Remembered());
}

// A record that names a window Veilcast never hid, as a hand-edited or stale file may: the first
// press hides the slide show instead, and the named window stays hidden.
TEST_F(FullScreenTest, ARecordHoldsOnlyForAHiddenTopLevelWindowWithItsProcesssTime) {
    const struct {
        const char* what;
        const wchar_t* options;
        bool zeroTime;
        bool holds;
    } cases[] = {
        {"the window it names", L"popup,hidden", false, true},
        {"a hidden child window of another process", L"child,hidden", false, false},
        {"Started=0", L"popup,hidden", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartPresentation(kDeck);
        Kill(player_);
        player_ = Start(BinFolder() + L"StandInShow.exe", Window(c.options));
        if (wcsstr(c.options, L"child")) {
            WaitUntil([&] {
                HWND parent = FindProcessWindow(L"StandInParent", player_.id);
                window_ = parent ? FindWindowExW(parent, nullptr, kBrowserClass, nullptr) : nullptr;
                return window_ != nullptr;
            });
        } else {
            window_ = WaitForWindow(kBrowserClass, player_);
        }
        ASSERT_TRUE(window_);
        ASSERT_FALSE(Shown());
        std::string record =
            "[HiddenWindow]\r\nWindow=" + std::to_string(reinterpret_cast<UINT_PTR>(window_)) +
            "\r\nProcess=" + std::to_string(player_.id) +
            "\r\nStarted=" + std::to_string(c.zeroTime ? 0 : CreationTime(player_.handle)) +
            "\r\nClass=BrowserWindowClass\r\n";
        WriteTextFile(SettingsPath(), record);
        StartVeilcast();
        // The presenter is in the presentation's frame, not in the window the player opened in
        // front (and not in the slide show, which a press would hide whatever the record says).
        SetForegroundWindow(frame_);
        WaitUntil([&] { return GetForegroundWindow() == frame_; }, 3000);
        Press();
        if (c.holds) {
            EXPECT_TRUE(WaitWindowSwitched(true));
            EXPECT_TRUE(SlideShown());
        } else {
            EXPECT_TRUE(WaitSwitched(false)) << "the slide show is hidden instead";
            EXPECT_FALSE(Shown());
        }
        EXPECT_TRUE(WaitForgotten()) << ReadTextFile(SettingsPath());
        EndVeilcast();
        Kill(standIn_);
    }
}

// Held open without sharing during the hide, then Veilcast killed as `taskkill /f` does: the
// window itself carries the record, and a new start finds it, with the file free again or not.
TEST_F(FullScreenTest, AWindowHiddenWhileTheFileIsLockedComesBackAfterACrash) {
    // Nor can the presenter's own file be made: a file stands where its folder would be.
    RemoveDirectoryW(PresenterSettingsFolder().c_str());
    WriteTextFile(PresenterSettingsFolder(), "");
    for (bool stillLocked : {true, false}) {
        SCOPED_TRACE(stillLocked ? "the file still locked" : "the file free again");
        HANDLE held = HideWithTheSettingsFileHeld();
        EXPECT_NE(GetPropW(window_, L"VeilcastHiddenWindow"), nullptr);
        Kill(veilcast_);
        if (!stillLocked) CloseHandle(held);
        StartVeilcast();
        Press();
        EXPECT_TRUE(WaitWindowSwitched(true)) << "the first press of the new start";
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }, 2000));
        EXPECT_TRUE(
            WaitUntil([&] { return GetPropW(window_, L"VeilcastHiddenWindow") == nullptr; }, 3000))
            << "the record goes with the show";
        if (stillLocked) CloseHandle(held);
        EXPECT_FALSE(Remembered());
        Kill(veilcast_);
    }
    RemovePresenterSettings();
}

// The file beside the program held during the hide: the record goes into the presenter's own
// file, which a new start after a crash reads, and the file beside is left as it was.
TEST_F(FullScreenTest, AWindowHiddenWhileTheFileIsLockedIsRecordedInThePresentersOwnFile) {
    HANDLE held = HideWithTheSettingsFileHeld();
    EXPECT_EQ(GetPropW(window_, L"VeilcastHiddenWindow"), nullptr);
    EXPECT_NE(ReadTextFile(PresenterSettingsPath()).find(L"[HiddenWindow]"), std::wstring::npos);
    Kill(veilcast_);
    CloseHandle(held);
    StartVeilcast();
    Press();
    EXPECT_TRUE(WaitWindowSwitched(true)) << "the first press of the new start";
    EXPECT_TRUE(WaitUntil(
        [&] {
            return ReadTextFile(PresenterSettingsPath()).find(L"[HiddenWindow]") ==
                   std::wstring::npos;
        },
        3000))
        << "the record goes with the show";
    EXPECT_FALSE(Remembered());
    Kill(veilcast_);
}

}  // namespace
}  // namespace e2e
