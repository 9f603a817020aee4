// What the full edition's window procedure hands to the shell's notification area.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/resource.h"
#include "app/single_instance.h"
#include "doubles/fake_desktop.h"
#include "doubles/recording_shell.h"
#include "settings/hotkey_setting.h"
#include "tray/icon_size.h"
#include "tray/presenter_notice.h"
#include "tray/tray.h"

namespace {

using Calls = std::vector<std::string>;

// The main window here is a real one, which the scripted desktop names "?". A refused
// registration is tried again without the no-repeat flag.
const Calls kRegisterRefused = {"RegisterHotKey(?,0,16396,72)", "RegisterHotKey(?,0,12,72)"};
const char kRegisterDefault[] = "RegisterHotKey(?,0,16396,72)";
const char kRestartRegistration[] = "RegisterForRestart(,0)";
// Start-up first looks for a record that an earlier run left on a hidden window.
const Calls kRecordSearch = {"EnumTopLevelWindows()", "IsWindowVisible(main)",
                             "ReadWindowProperty(main,VeilcastHiddenWindow)"};
Calls AfterRecordSearch(Calls calls) {
    calls.insert(calls.begin(), kRecordSearch.begin(), kRecordSearch.end());
    return calls;
}

const wchar_t kUnavailableBalloon[] =
    L"Hot-key \"Win + Shift + H\" cannot be used: another program or Windows holds it. Choose "
    L"another one in Configuration.";

Calls Join(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Logs the creation of the main window, with the thread's DPI awareness at that moment.
LRESULT CALLBACK LogMainWindowCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t className[64] = L"";
        GetClassNameW(reinterpret_cast<HWND>(wParam), className, 64);
        if (lstrcmpW(className, g_classNameText) == 0) {
            fake::Record("CreateWindow(" + fake::ThreadDpi() + ")");
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class TrayShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        fake::RefuseHotkeys(RefusedAtStart());
        fake::ShellCalls().clear();
        BeforeStart();
        HINSTANCE instance = GetModuleHandleW(nullptr);
        LoadStringW(instance, IDS_TITLE, g_titleText, kShellTextCapacity);
        lstrcpyW(g_classNameText, L"VEILCAST_UNIT_TEST");
        RegisterMainClass(instance);
        HHOOK hook =
            SetWindowsHookExW(WH_CBT, LogMainWindowCreation, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(StartInstance(instance));
        UnhookWindowsHookEx(hook);
    }
    virtual void BeforeStart() {}
    void TearDown() override {
        if (IsWindow(g_mainWindow)) DestroyWindow(g_mainWindow);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        UnregisterClassW(g_classNameText, GetModuleHandleW(nullptr));
    }
    // As when another program holds the combination when Veilcast starts.
    virtual bool RefusedAtStart() const { return false; }
    static void ExpectDeleteThenAdd(size_t first) {
        const std::vector<fake::ShellCall>& calls = fake::ShellCalls();
        ASSERT_EQ(calls.size(), first + 2);
        EXPECT_EQ(calls[first].message, static_cast<DWORD>(NIM_DELETE));
        EXPECT_EQ(calls[first + 1].message, static_cast<DWORD>(NIM_ADD));
    }
};

TEST_F(TrayShellTest, StartUpDeletesThenAddsTheExactStructure) {
    ExpectDeleteThenAdd(0);
    const NOTIFYICONDATAW& removal = fake::ShellCalls()[0].data;
    EXPECT_EQ(removal.cbSize, 956u);
    EXPECT_EQ(removal.hWnd, g_mainWindow);
    EXPECT_EQ(removal.uID, 0u);
    EXPECT_EQ(removal.uFlags, 0u);

    const NOTIFYICONDATAW& d = fake::ShellCalls()[1].data;
    EXPECT_EQ(d.cbSize, 956u);
    EXPECT_EQ(d.hWnd, g_mainWindow);
    EXPECT_EQ(d.uID, 0u);
    EXPECT_EQ(d.uFlags, 0x17u);
    EXPECT_EQ(d.uCallbackMessage, 1025u);
    EXPECT_NE(d.hIcon, nullptr);
    EXPECT_STREQ(d.szTip, L"Veilcast (Hotkey is Win + Shift + H)");
    EXPECT_EQ(d.dwState, 0u);
    EXPECT_EQ(d.dwStateMask, 0u);
    EXPECT_STREQ(d.szInfo, L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show.");
    EXPECT_EQ(d.uTimeout, 0u);
    EXPECT_STREQ(d.szInfoTitle, L"Veilcast");
    EXPECT_EQ(d.dwInfoFlags, 0u);
    const GUID zero = {};
    EXPECT_EQ(memcmp(&d.guidItem, &zero, sizeof(zero)), 0);
    EXPECT_EQ(d.hBalloonIcon, nullptr);
    // The hotkey was registered before the icon was added, and the window stays hidden.
    EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"12,72"});
    EXPECT_FALSE(IsWindowVisible(g_mainWindow));
}

// Last, the running copy asks to be started again: with no command line, so that it starts as a
// plain start does (a second copy among those started again ends as any second start does), and
// with no RESTART_NO_* flag, so that an update's close brings it back. A crash loop is the
// system's to stop: it starts nobody again who ran for less than 60 s.
TEST_F(TrayShellTest, StartUpCreatesTheCurtainPerMonitorAwareAndPutsTheThreadBack) {
    EXPECT_EQ(fake::Calls(),
              AfterRecordSearch({"EnterPerMonitorDpiAwareness()", "CreateWindow(per-monitor-v2)",
                                 "RestoreDpiAwareness(unaware)", "RunsElevated()", kRegisterDefault,
                                 "NotifyShell(delete)", "NotifyShell(add)", kRestartRegistration}));
    EXPECT_EQ(fake::ThreadDpi(), "unaware") << "the dialog must keep the program's awareness";
}

class ElevatedStartTest : public TrayShellTest {
protected:
    void BeforeStart() override { fake::SetElevated(true); }
};

// A command's process runs with the presenter's rights too.
TEST_F(ElevatedStartTest, LetsTheShellsASecondStartsAndACommandsMessagesThrough) {
    const std::string filter = "AllowMessageThroughFilter(?,";
    EXPECT_EQ(fake::Calls(),
              AfterRecordSearch({"EnterPerMonitorDpiAwareness()", "CreateWindow(per-monitor-v2)",
                                 "RestoreDpiAwareness(unaware)", "RunsElevated()",
                                 filter + std::to_string(WM_TASKBARCREATED) + ")", filter + "1026)",
                                 filter + "1027)", kRegisterDefault, "NotifyShell(delete)",
                                 "NotifyShell(add)", kRestartRegistration}));
}

class NoThreadDpiStartTest : public TrayShellTest {
protected:
    void BeforeStart() override { fake::SetThreadDpiAvailable(false); }
};

TEST_F(NoThreadDpiStartTest, StartsAsBeforeWhereTheSystemHasNoPerThreadDpi) {
    Calls calls = fake::Calls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 6),
              AfterRecordSearch({"EnterPerMonitorDpiAwareness()", "CreateWindow(unaware)",
                                 "RestoreDpiAwareness(null)"}));
    EXPECT_TRUE(IsWindow(g_mainWindow));
}

TEST_F(TrayShellTest, RefreshAndTaskbarCreatedEachReAddTheIcon) {
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    ExpectDeleteThenAdd(2);
    // A second start shows the balloon, as at start-up.
    const NOTIFYICONDATAW& refreshed = fake::ShellCalls()[3].data;
    EXPECT_EQ(refreshed.uFlags, 0x17u);
    EXPECT_STREQ(refreshed.szInfo,
                 L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show.");
    SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
    ExpectDeleteThenAdd(4);
    // A held hotkey is not registered again.
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(delete)", "NotifyShell(add)",
                                    "NotifyShell(delete)", "NotifyShell(add)"}));
    // The shell sends that one at every change of the display: no balloon, nothing else differs.
    const NOTIFYICONDATAW& quiet = fake::ShellCalls()[5].data;
    EXPECT_EQ(quiet.uFlags, 0x07u);
    EXPECT_STREQ(quiet.szInfo, L"");
    EXPECT_STREQ(quiet.szInfoTitle, L"");
    EXPECT_EQ(quiet.dwInfoFlags, 0u);
    EXPECT_EQ(quiet.cbSize, 956u);
    EXPECT_EQ(quiet.hWnd, g_mainWindow);
    EXPECT_EQ(quiet.uCallbackMessage, 1025u);
    EXPECT_NE(quiet.hIcon, nullptr);
    EXPECT_STREQ(quiet.szTip, L"Veilcast (Hotkey is Win + Shift + H)");
}

TEST_F(TrayShellTest, ANewTaskbarStillWarnsOfAChoiceThatCouldNotBeSaved) {
    g_settingsUnsaved = true;
    SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
    g_settingsUnsaved = false;
    ExpectDeleteThenAdd(2);
    const NOTIFYICONDATAW& d = fake::ShellCalls()[3].data;
    EXPECT_EQ(d.uFlags, 0x17u);
    EXPECT_STREQ(d.szInfo,
                 L"Hot-key \"Win + Shift + H\" holds until Veilcast ends: the settings "
                 L"file could not be written.");
    EXPECT_EQ(d.dwInfoFlags, static_cast<DWORD>(NIIF_WARNING));
}

// A press whose switch could not be made re-adds the icon with a warning balloon; the tooltip
// stays the one in force.
TEST_F(TrayShellTest, APressThatCouldNotSwitchIsToldInABalloon) {
    const struct {
        const char* what;
        bool hung;
        bool refusesHide;
        const wchar_t* balloon;
        bool unrecordedFullScreen = false;  // another program's, whose record cannot be kept
        bool moreRights = false;            // told at once: no curtain, no wait
    } cases[] = {
        {"the program does not answer", true, false,
         L"The slide show does not respond, so Veilcast left it as it is. Press the hotkey again "
         L"when it responds."},
        {"the hide has no effect", false, true,
         L"The slide show could not be hidden: the presentation program may run as "
         L"administrator. Start Veilcast the same way."},
        {"the full-screen window's record cannot be kept", false, false,
         L"The window was not hidden: Veilcast could not keep a record to bring it back. The "
         L"settings file may be held by another program, or the window's program may run as "
         L"administrator.",
         true},
        {"the program has more rights", false, false,
         L"The slide show could not be hidden: the presentation program may run as "
         L"administrator. Start Veilcast the same way.",
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
        fake::At(show).hung = c.hung;
        fake::At(show).refusesHide = c.refusesHide;
        if (c.unrecordedFullScreen) {
            fake::At(show).className = L"BrowserWindowClass";
            fake::At(show).style = WS_POPUP | WS_VISIBLE;
            fake::At(show).rect = RECT{0, 0, 1024, 768};
            fake::At(show).processOpens = false;
            fake::SetForeground(show);
        }
        fake::At(show).moreRights = c.moreRights;
        fake::ShellCalls().clear();
        DWORD before = fake::Now();
        SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
        if (c.moreRights) EXPECT_EQ(fake::Now(), before) << "no fade, nothing waited for";
        ExpectDeleteThenAdd(0);
        const NOTIFYICONDATAW& d = fake::ShellCalls()[1].data;
        EXPECT_STREQ(d.szInfo, c.balloon);
        EXPECT_EQ(d.dwInfoFlags, static_cast<DWORD>(NIIF_WARNING));
        EXPECT_EQ(d.uFlags, 0x17u);
        EXPECT_STREQ(d.szInfoTitle, L"Veilcast");
        EXPECT_STREQ(d.szTip, L"Veilcast (Hotkey is Win + Shift + H)");
        EXPECT_TRUE(fake::At(show).visible);
        // The presenter's own notice says the same.
        wchar_t notice[300] = L"";
        GetWindowTextW(FindWindowW(kNoticeClass, nullptr), notice, 300);
        EXPECT_STREQ(notice, c.balloon);
        fake::At(show).exists = false;
    }
    // A press that switches tells nothing.
    fake::AddWindow("show", L"screenClass", L"Deck");
    fake::ShellCalls().clear();
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    EXPECT_TRUE(fake::ShellCalls().empty());
}

TEST_F(TrayShellTest, TheEndOfTheSessionShowsAHiddenSlideShow) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
    SendMessageW(g_mainWindow, WM_ENDSESSION, FALSE, 0);  // the end was called off
    EXPECT_FALSE(fake::At(show).visible);
    SendMessageW(g_mainWindow, WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_TRUE(IsWindow(g_mainWindow));
}

TEST_F(TrayShellTest, TrayCallbacksOtherThanTheRightPressDoNothing) {
    for (LPARAM mouse :
         {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_MOUSEMOVE, NIN_BALLOONSHOW}) {
        EXPECT_EQ(SendMessageW(g_mainWindow, WM_TRAYNOTIFY, 0, mouse), 0);
    }
    EXPECT_EQ(fake::ShellCalls().size(), 2u);
}

TEST_F(TrayShellTest, DestroyDeletesTheIconOnceAndQuits) {
    DestroyWindow(g_mainWindow);
    ASSERT_EQ(fake::ShellCalls().size(), 3u);
    EXPECT_EQ(fake::ShellCalls()[2].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(fake::ShellCalls()[2].data.cbSize, 956u);
    EXPECT_EQ(fake::ShellCalls()[2].data.hWnd, g_mainWindow);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 0u);
}

TEST_F(TrayShellTest, ExitRemovesThePresentersNotice) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::At(show).hung = true;
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    ASSERT_TRUE(FindWindowW(kNoticeClass, nullptr));
    SendMessageW(g_mainWindow, WM_COMMAND, CMD_EXIT, 0);
    EXPECT_EQ(FindWindowW(kNoticeClass, nullptr), nullptr);
}

TEST_F(TrayShellTest, AQuitFromOutsideStillRunsTheShutdownStepsAndKeepsItsCode) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
    PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 7, 0);
    EXPECT_EQ(RunMessageLoop(g_mainWindow), 7);
    EXPECT_FALSE(IsWindow(g_mainWindow));
    EXPECT_TRUE(fake::At(show).visible);
    ASSERT_EQ(fake::ShellCalls().size(), 3u);
    EXPECT_EQ(fake::ShellCalls()[2].message, static_cast<DWORD>(NIM_DELETE));
}

TEST_F(TrayShellTest, UnknownCommandsGoToTheDefaultProcedure) {
    // Exit acts whatever the high word holds; an unknown identifier changes nothing.
    EXPECT_EQ(SendMessageW(g_mainWindow, WM_COMMAND, MAKEWPARAM(4242, 0), 0), 0);
    EXPECT_TRUE(IsWindow(g_mainWindow));
    SendMessageW(g_mainWindow, WM_COMMAND, MAKEWPARAM(CMD_EXIT, 1), 0);
    EXPECT_FALSE(IsWindow(g_mainWindow));
}

class RefusedHotkeyTest : public TrayShellTest {
protected:
    bool RefusedAtStart() const override { return true; }
    static const NOTIFYICONDATAW& LastAdd() { return fake::ShellCalls().back().data; }
};

TEST_F(RefusedHotkeyTest, StartUpWarnsInTooltipAndBalloonAndNothingElseDiffers) {
    ExpectDeleteThenAdd(0);
    const NOTIFYICONDATAW& d = LastAdd();
    EXPECT_STREQ(d.szTip, L"Veilcast (Hotkey Win + Shift + H is not available)");
    EXPECT_STREQ(d.szInfo, kUnavailableBalloon);
    EXPECT_EQ(d.dwInfoFlags, static_cast<DWORD>(NIIF_WARNING));
    EXPECT_EQ(d.cbSize, 956u);
    EXPECT_EQ(d.uFlags, 0x17u);
    EXPECT_EQ(d.uCallbackMessage, 1025u);
    EXPECT_STREQ(d.szInfoTitle, L"Veilcast");
    EXPECT_EQ(d.uTimeout, 0u);
    EXPECT_EQ(d.hBalloonIcon, nullptr);
    EXPECT_FALSE(g_hotkeyHeld);
}

TEST_F(RefusedHotkeyTest, SecondStartAndNewTaskbarTryAgainBeforeTheIconIsAdded) {
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    EXPECT_EQ(fake::Calls(), Join(kRegisterRefused, {"NotifyShell(delete)", "NotifyShell(add)"}));
    EXPECT_STREQ(LastAdd().szInfo, kUnavailableBalloon);
    // A new taskbar while still refused: the warning comes all the same.
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
    EXPECT_EQ(fake::Calls(), Join(kRegisterRefused, {"NotifyShell(delete)", "NotifyShell(add)"}));
    EXPECT_STREQ(LastAdd().szInfo, kUnavailableBalloon);
    EXPECT_EQ(LastAdd().uFlags, 0x17u);

    // The other program let go of the combination.
    fake::RefuseHotkeys(false);
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    EXPECT_EQ(fake::Calls(), (Calls{kRegisterDefault, "NotifyShell(delete)", "NotifyShell(add)"}));
    EXPECT_STREQ(LastAdd().szTip, L"Veilcast (Hotkey is Win + Shift + H)");
    EXPECT_STREQ(LastAdd().szInfo,
                 L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show.");
    EXPECT_EQ(LastAdd().dwInfoFlags, static_cast<DWORD>(NIIF_NONE));

    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(delete)", "NotifyShell(add)"}));
}

TEST_F(RefusedHotkeyTest, NoRetryWhileTheDialogHasTheHotkeyUnregistered) {
    fake::RefuseHotkeys(false);
    g_configDialog = fake::Desktop();  // any window: the dialog is open
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    g_configDialog = nullptr;
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(delete)", "NotifyShell(add)"}));
    EXPECT_STREQ(LastAdd().szTip, L"Veilcast (Hotkey Win + Shift + H is not available)");
}

// Messages that other programs send while the switch waits on the slide show wait until it is
// over, then come in their order; a close among them drops the presses, which would only delay
// the end (an installer gives up after 15 s).
TEST_F(TrayShellTest, MessagesSentDuringASwitchComeAfterItAndAnEndDropsThePresses) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "two presses and a close" : "two presses");
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
        LRESULT mayEnd = FALSE;
        fake::WhenCalled("ShowWindowAsync(show,0)", [&] {
            mayEnd = SendMessageW(g_mainWindow, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
            SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
            SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
            if (close) SendMessageW(g_mainWindow, WM_CLOSE, 0, 0);
            fake::Record("sent");
        });
        fake::ClearCalls();
        fake::ShellCalls().clear();
        SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
        EXPECT_EQ(mayEnd, TRUE) << "the question is answered at once";
        EXPECT_EQ(IsWindow(g_mainWindow) == FALSE, close);
        EXPECT_EQ(fake::At(show).visible, close) << "hidden, shown and hidden; or shown at the end";

        // After the messages were sent: the switch ended first (the curtain hidden), then the
        // presses showed and hid the slide show, each with a whole switch; or the close, which
        // waits for no hide to show, asked it back behind the hide at once.
        Calls actions = fake::Actions();
        auto sent = std::find(actions.begin(), actions.end(), "sent");
        ASSERT_NE(sent, actions.end());
        Calls after;
        for (auto call = sent + 1; call != actions.end(); ++call) {
            if (call->rfind("ShowWindow", 0) == 0 || call->rfind("NotifyShell", 0) == 0 ||
                call->rfind("HideWithoutActivatingAnother", 0) == 0) {
                after.push_back(*call);
            }
        }
        const Calls twoPresses = {
            "HideWithoutActivatingAnother(?)", "ShowWindow(?,1)", "ShowWindowAsync(show,8)",
            "HideWithoutActivatingAnother(?)", "ShowWindow(?,1)", "ShowWindowAsync(show,0)",
            "HideWithoutActivatingAnother(?)"};
        const Calls pressesDropped = {"HideWithoutActivatingAnother(?)", "ShowWindowAsync(show,8)",
                                      "NotifyShell(delete)"};
        EXPECT_EQ(after, close ? pressesDropped : twoPresses);
        // Nothing was added to the tray for a program that was ending.
        for (const fake::ShellCall& call : fake::ShellCalls()) {
            if (close) EXPECT_NE(call.message, static_cast<DWORD>(NIM_ADD));
        }
        fake::At(show).exists = false;
    }
}

// Windows may end the program as soon as WM_ENDSESSION returns: the slide show the switch has
// just hidden is asked back before it does, and a press that waits behind the session's end is
// dropped.
TEST_F(TrayShellTest, TheSessionsEndDuringASwitchShowsTheSlideShowBeforeItReturns) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::AddShellWindow();
    fake::WhenCalled("SetForegroundWindow(progman)", [] {
        SendMessageW(g_mainWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        fake::Record("returned");
        SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    });
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    Calls actions = fake::Actions();
    auto asked = std::find(actions.begin(), actions.end(), "ShowWindowAsync(show,8)");
    auto returned = std::find(actions.begin(), actions.end(), "returned");
    ASSERT_NE(returned, actions.end());
    EXPECT_LT(asked, returned) << "not asked back before the session could end";
    EXPECT_EQ(std::count(returned, actions.end(), std::string("ShowWindowAsync(show,0)")), 0)
        << "the press after the session's end hid it again";
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_TRUE(IsWindow(g_mainWindow));
}

// The session ends while a lookup reads the slide show's title, which lets sent messages in;
// "returned" marks where WM_ENDSESSION has returned (WhenCalled runs the action once).
void EndTheSessionAtTheLookupsFirstTitleRead() {
    fake::WhenCalled("ReadWindowTitle(show)", [] {
        SendMessageW(g_mainWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        fake::Record("returned");
    });
}

// The session's end can come while a press still looks for the slide show (reading another
// program's window title lets sent messages in): the slide show an earlier press hid is asked
// back before WM_ENDSESSION returns, not only after the press, when the process may be gone.
TEST_F(TrayShellTest, TheSessionsEndDuringTheLookupShowsTheHiddenSlideShowBeforeItReturns) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    ASSERT_FALSE(fake::At(show).visible);
    EndTheSessionAtTheLookupsFirstTitleRead();
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    Calls actions = fake::Actions();
    auto returned = std::find(actions.begin(), actions.end(), "returned");
    ASSERT_NE(returned, actions.end()) << "the lookup read no title";
    auto asked = std::find_if(actions.begin(), returned, [](const std::string& call) {
        return call.rfind("ShowWindowAsync(show,", 0) == 0 && call != "ShowWindowAsync(show,0)";
    });
    EXPECT_NE(asked, returned) << "not asked back before the session could end";
    EXPECT_TRUE(fake::At(show).visible);
}

// The same for a script's /hide: a slide show still on its way back from the session's end (its
// program is slow) is not asked to hide once more behind it.
TEST_F(TrayShellTest, AHideCommandWhoseLookupLetsTheSessionsEndInHidesNothingAfterIt) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    ASSERT_FALSE(fake::At(show).visible);
    fake::At(show).takesMs = 2000;
    EndTheSessionAtTheLookupsFirstTitleRead();
    HWND reply = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_OUTSIDECOMMAND, kCommandHide, reinterpret_cast<LPARAM>(reply));
    DestroyWindow(reply);
    Calls actions = fake::Actions();
    auto returned = std::find(actions.begin(), actions.end(), "returned");
    ASSERT_NE(returned, actions.end()) << "the lookup read no title";
    EXPECT_EQ(std::count(returned, actions.end(), std::string("ShowWindowAsync(show,0)")), 0)
        << "asked to hide after the session's end";
    fake::RunEveryProgram();
    EXPECT_TRUE(fake::At(show).visible);
}

// A switch that could not be made is not told when the program is about to end anyway.
TEST_F(TrayShellTest, NoBalloonWhenACloseWaitsBehindAFailedSwitch) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::At(show).hangsBefore = "ShowWindowAsync";
    fake::WhenCalled("ShowWindowAsync(show,0)", [] { SendMessageW(g_mainWindow, WM_CLOSE, 0, 0); });
    fake::ShellCalls().clear();
    SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
    EXPECT_FALSE(IsWindow(g_mainWindow));
    ASSERT_EQ(fake::ShellCalls().size(), 1u);
    EXPECT_EQ(fake::ShellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
}

class ShellNotReadyTest : public TrayShellTest {
protected:
    void BeforeStart() override { fake::ShellAddsToRefuse() = 2; }
    void TearDown() override {
        fake::ShellAddsToRefuse() = 0;
        TrayShellTest::TearDown();
        g_trayRetriesLeft = 0;
    }
    static void Tick() { SendMessageW(g_mainWindow, WM_TIMER, kTrayRetryTimer, 0); }
};

// At log-on the shell may refuse the first adds: the icon is added again every 2 s until one
// succeeds, and then the timer stops.
TEST_F(ShellNotReadyTest, ARefusedAddIsTriedAgainOnATimerUntilItSucceeds) {
    Calls calls = fake::Calls();
    EXPECT_EQ(Calls(calls.end() - 4, calls.end()),
              (Calls{"NotifyShell(delete)", "NotifyShell(add)", "StartTimer(?,1,2000)",
                     kRestartRegistration}));
    fake::ClearCalls();
    Tick();  // refused again: the timer goes on
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(delete)", "NotifyShell(add)"}));
    fake::ClearCalls();
    Tick();
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(delete)", "NotifyShell(add)", "StopTimer(?,1)"}));
    // The add that finally arrives is the start's, balloon and all.
    EXPECT_STREQ(fake::ShellCalls().back().data.szInfo,
                 L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show.");
    fake::ClearCalls();
    Tick();  // a tick already queued changes nothing
    EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(ShellNotReadyTest, TheTriesEndAfterTwoMinutes) {
    fake::ShellAddsToRefuse() = 1000;
    int adds = 0;
    for (int tick = 0; tick < 70; ++tick) {
        fake::ClearCalls();
        Tick();
        adds += static_cast<int>(std::count(fake::Calls().begin(), fake::Calls().end(),
                                            std::string("NotifyShell(add)")));
        bool stopped = std::count(fake::Calls().begin(), fake::Calls().end(),
                                  std::string("StopTimer(?,1)")) == 1;
        EXPECT_EQ(stopped, tick == 59) << "tick " << tick;
    }
    EXPECT_EQ(adds, 60);
    // A new taskbar still brings the icon, and ends the wait for good.
    fake::ShellAddsToRefuse() = 0;
    SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
    EXPECT_EQ(g_trayRetriesLeft, 0);
}

TEST(SmallIconSize, IsTheSystemsSmallIconMetricAtEachScale) {
    const struct {
        UINT dpi;
        int size;
    } cases[] = {{96, 16},  {120, 20}, {144, 24}, {168, 28}, {192, 32},
                 {240, 40}, {288, 48}, {72, 12},  {0, 16}};  // 0: the DPI could not be read
    for (const auto& c : cases) EXPECT_EQ(SmallIconSizeAt(c.dpi), c.size) << c.dpi << " dpi";
}

std::string SizeText(const SIZE& size) {
    return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

TEST_F(TrayShellTest, TheIconIsHandedAtTheSizeTheShellDrawsAtTheSystemsScale) {
    ExpectDeleteThenAdd(0);
    EXPECT_EQ(SizeText(fake::ShellCalls()[1].iconSize), "16 x 16") << "started at 96 dpi";
    HICON atStart = fake::ShellCalls()[1].data.hIcon;
    // The shell sends a new taskbar's message when the scale changes, and the icon is added anew.
    const struct {
        UINT dpi;
        const char* size;
    } cases[] = {{144, "24 x 24"}, {120, "20 x 20"}, {192, "32 x 32"}, {96, "16 x 16"}};
    HICON before = atStart;
    for (const auto& c : cases) {
        fake::SetSystemDpi(c.dpi);
        SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
        const fake::ShellCall& added = fake::ShellCalls().back();
        EXPECT_EQ(added.message, static_cast<DWORD>(NIM_ADD));
        EXPECT_EQ(SizeText(added.iconSize), c.size) << c.dpi << " dpi";
        // The image of the scale before is with the shell no longer, and is destroyed.
        EXPECT_NE(added.data.hIcon, before);
        ICONINFO info = {};
        EXPECT_FALSE(GetIconInfo(before, &info)) << c.dpi << " dpi";
        before = added.data.hIcon;
    }
    // An unchanged scale hands over the same image, and a switch's balloon too.
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    EXPECT_EQ(fake::ShellCalls().back().data.hIcon, before);
    TellSwitchOutcome(g_mainWindow, SwitchOutcome::NotHidden, nullptr);
    EXPECT_EQ(fake::ShellCalls().back().data.hIcon, before);
    EXPECT_EQ(SizeText(fake::ShellCalls().back().iconSize), "16 x 16");
}

// After a press that could not switch, the presenter presses again as the notice says: the
// press that switches takes the notice away at once, whichever way it switched.
TEST_F(TrayShellTest, APressThatSwitchesRemovesTheNoticeOfTheOneBefore) {
    const struct {
        const char* what;
        bool hiddenBefore;  // the press that fails is a show
        void (*fail)(HWND show);
        void (*mend)(HWND show);
    } cases[] = {
        {"a hide the program did not answer", false, [](HWND show) { fake::At(show).hung = true; },
         [](HWND show) { fake::Answer(show); }},
        {"a hide that had no effect", false, [](HWND show) { fake::At(show).refusesHide = true; },
         [](HWND show) { fake::At(show).refusesHide = false; }},
        {"a show the program did not answer", true, [](HWND show) { fake::At(show).hung = true; },
         [](HWND show) { fake::Answer(show); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
        if (c.hiddenBefore) {
            SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
            ASSERT_FALSE(fake::At(show).visible);
        }
        c.fail(show);
        SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
        ASSERT_TRUE(FindWindowW(kNoticeClass, nullptr)) << "no notice of the failed press";
        c.mend(show);
        bool shownBefore = fake::At(show).visible;
        SendMessageW(g_mainWindow, WM_HOTKEY, 0, 0);
        EXPECT_NE(fake::At(show).visible, shownBefore) << "the second press did not switch";
        EXPECT_EQ(FindWindowW(kNoticeClass, nullptr), nullptr);
        fake::At(show).exists = false;
    }
}

// A new start must not take a copy that has begun to end for a running one: the window carries
// the mark from the first step of the end on (here, while it asks the hidden slide show back).
TEST_F(TrayShellTest, TheWindowIsMarkedEndingFromTheFirstStepOfTheEnd) {
    const struct {
        const char* what;
        void (*end)();
    } ends[] = {
        {"Exit", [] { SendMessageW(g_mainWindow, WM_COMMAND, CMD_EXIT, 0); }},
        {"a close from outside", [] { SendMessageW(g_mainWindow, WM_CLOSE, 0, 0); }},
        {"a quit from outside",
         [] {
             PostQuitMessage(3);
             RunMessageLoop(g_mainWindow);
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        if (!IsWindow(g_mainWindow)) ASSERT_TRUE(StartInstance(GetModuleHandleW(nullptr)));
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
        bool marked = false;
        fake::WhenCalled("ShowWindowAsync(show,8)",
                         [&] { marked = GetPropW(g_mainWindow, kEndingProperty) != nullptr; });
        e.end();
        EXPECT_FALSE(IsWindow(g_mainWindow));
        EXPECT_TRUE(fake::At(show).visible);
        EXPECT_TRUE(marked);
        fake::At(show).exists = false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

bool g_markedWhenTheEndReturned = false;

// Runs in the main window's thread once its procedure has handled a message.
LRESULT CALLBACK NoteTheMarkAfterAnEnd(int code, WPARAM wParam, LPARAM lParam) {
    const CWPRETSTRUCT* handled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && handled->hwnd == g_mainWindow &&
        (handled->message == WM_CLOSE ||
         (handled->message == WM_COMMAND && LOWORD(handled->wParam) == CMD_EXIT))) {
        g_markedWhenTheEndReturned =
            IsWindow(g_mainWindow) && GetPropW(g_mainWindow, kEndingProperty) != nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// With Configuration open, the end first cancels the dialog and the window goes once the dialog
// has returned: the mark is there from the end's message on, before the dialog has gone.
TEST_F(TrayShellTest, AnEndWhileConfigurationIsOpenMarksTheWindowBeforeTheDialogGoes) {
    const struct {
        const char* what;
        UINT message;
        WPARAM wParam;
    } ends[] = {{"Exit", WM_COMMAND, CMD_EXIT}, {"a close from outside", WM_CLOSE, 0}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        if (!IsWindow(g_mainWindow)) ASSERT_TRUE(StartInstance(GetModuleHandleW(nullptr)));
        g_markedWhenTheEndReturned = false;
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, NoteTheMarkAfterAnEnd, nullptr,
                                       GetCurrentThreadId());
        std::thread outside([&] {
            HWND dialog = nullptr;
            for (int i = 0; i < 1000 && !(dialog && GetDlgItem(dialog, IDC_KEY)); ++i) {
                Sleep(5);
                dialog = FindWindowW(L"#32770", L"Configuration - Veilcast");
            }
            SendMessageW(g_mainWindow, e.message, e.wParam, 0);
        });
        SendMessageW(g_mainWindow, WM_COMMAND, CMD_CONFIGURATION, 0);
        outside.join();
        UnhookWindowsHookEx(hook);
        EXPECT_FALSE(IsWindow(g_mainWindow));
        EXPECT_TRUE(g_markedWhenTheEndReturned);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

}  // namespace
