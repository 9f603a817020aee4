// What the full edition's window procedure hands to the shell's notification area.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/resource.h"
#include "doubles/fake_desktop.h"
#include "doubles/recording_shell.h"
#include "settings/hotkey_setting.h"

namespace {

using Calls = std::vector<std::string>;

// The main window here is a real one, which the scripted desktop names "?".
const char kRegisterDefault[] = "RegisterHotKey(?,0,12,72)";

const wchar_t kUnavailableBalloon[] =
    L"Hot-key \"Win + Shift + H\" cannot be used: another program or Windows holds it. Choose "
    L"another one in Configuration.";

class TrayShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        fake::RefuseHotkeys(RefusedAtStart());
        fake::ShellCalls().clear();
        HINSTANCE instance = GetModuleHandleW(nullptr);
        LoadStringW(instance, IDS_TITLE, g_titleText, kShellTextCapacity);
        lstrcpyW(g_classNameText, L"VEILCAST_UNIT_TEST");
        RegisterMainClass(instance);
        ASSERT_TRUE(StartInstance(instance));
    }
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

TEST_F(TrayShellTest, RefreshAndTaskbarCreatedEachReAddTheIcon) {
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_REFRESHTRAY, 0, 0);
    ExpectDeleteThenAdd(2);
    SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
    ExpectDeleteThenAdd(4);
    // A held hotkey is not registered again.
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(delete)", "NotifyShell(add)",
                                    "NotifyShell(delete)", "NotifyShell(add)"}));
    EXPECT_STREQ(fake::ShellCalls()[5].data.szTip, L"Veilcast (Hotkey is Win + Shift + H)");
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
    EXPECT_EQ(fake::Calls(), (Calls{kRegisterDefault, "NotifyShell(delete)", "NotifyShell(add)"}));
    EXPECT_STREQ(LastAdd().szInfo, kUnavailableBalloon);

    // The other program let go of the combination.
    fake::RefuseHotkeys(false);
    fake::ClearCalls();
    SendMessageW(g_mainWindow, WM_TASKBARCREATED, 0, 0);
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

}  // namespace
