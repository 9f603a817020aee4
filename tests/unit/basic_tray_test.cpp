// Veilcast Basic's icon and its fixed hotkey, on the scripted desktop and the recording shell.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "basic/basic.h"
#include "doubles/fake_desktop.h"
#include "doubles/recording_shell.h"

namespace {

using Calls = std::vector<std::string>;

const wchar_t kUnavailableTip[] = L"Veilcast (Hotkey Win + H is not available)";
const wchar_t kUnavailableBalloon[] =
    L"Hot-key \"Win + H\" cannot be used: another program or Windows holds it.";

class BasicTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        fake::ShellCalls().clear();
        g_instance = GetModuleHandleW(nullptr);
        g_mainWindow = fake::MainWindow();
        lstrcpyW(g_titleText, L"Veilcast");
    }
    // What the shell was last asked to add.
    static const NOTIFYICONDATAW& Added() { return fake::ShellCalls().back().data; }
    static void ExpectTexts(const wchar_t* tip, const wchar_t* balloon, DWORD flags) {
        ASSERT_FALSE(fake::ShellCalls().empty());
        EXPECT_EQ(fake::ShellCalls().back().message, static_cast<DWORD>(NIM_ADD));
        EXPECT_STREQ(Added().szTip, tip);
        EXPECT_STREQ(Added().szInfo, balloon);
        EXPECT_EQ(Added().dwInfoFlags, flags);
        EXPECT_STREQ(Added().szInfoTitle, L"Veilcast");
        EXPECT_EQ(Added().uFlags, 0x17u);
    }
};

TEST_F(BasicTrayTest, HeldWinHKeepsThePlainAddAndItsTexts) {
    basic::RegisterFixedHotkey(g_mainWindow);
    basic::AddTrayIcon(g_mainWindow);
    EXPECT_EQ(fake::Calls(), (Calls{"RegisterHotKey(main,0,8,72)", "NotifyShell(add)"}));
    ExpectTexts(L"Veilcast", basic::kBalloonText, NIIF_NONE);

    // A new taskbar with the hotkey held: nothing registered, no delete, the same add.
    fake::ClearCalls();
    basic::OnTaskbarCreated(g_mainWindow);
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(add)"}));
    ExpectTexts(L"Veilcast", basic::kBalloonText, NIIF_NONE);
}

TEST_F(BasicTrayTest, RefusedWinHWarnsAndIsTriedAgainOnANewTaskbar) {
    fake::RefuseHotkeys(true);
    basic::RegisterFixedHotkey(g_mainWindow);
    basic::AddTrayIcon(g_mainWindow);
    ExpectTexts(kUnavailableTip, kUnavailableBalloon, NIIF_WARNING);

    // Still refused: the state did not change, so the plain add stays plain.
    fake::ClearCalls();
    basic::OnTaskbarCreated(g_mainWindow);
    EXPECT_EQ(fake::Calls(), (Calls{"RegisterHotKey(main,0,8,72)", "NotifyShell(add)"}));
    ExpectTexts(kUnavailableTip, kUnavailableBalloon, NIIF_WARNING);

    // Freed: held now, and the old icon goes first so that the new texts can be added.
    fake::RefuseHotkeys(false);
    fake::ClearCalls();
    basic::OnTaskbarCreated(g_mainWindow);
    EXPECT_EQ(fake::Calls(),
              (Calls{"RegisterHotKey(main,0,8,72)", "NotifyShell(delete)", "NotifyShell(add)"}));
    ExpectTexts(L"Veilcast", basic::kBalloonText, NIIF_NONE);
    EXPECT_EQ(fake::ShellCalls()[fake::ShellCalls().size() - 2].data.cbSize, 956u);
}

}  // namespace
