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
    // An empty balloon: the icon is added without one (no NIF_INFO, no heading).
    static void ExpectTexts(const wchar_t* tip, const wchar_t* balloon, DWORD flags) {
        ASSERT_FALSE(fake::ShellCalls().empty());
        EXPECT_EQ(fake::ShellCalls().back().message, static_cast<DWORD>(NIM_ADD));
        EXPECT_STREQ(Added().szTip, tip);
        EXPECT_STREQ(Added().szInfo, balloon);
        EXPECT_EQ(Added().dwInfoFlags, flags);
        bool withBalloon = balloon[0] != L'\0';
        EXPECT_STREQ(Added().szInfoTitle, withBalloon ? L"Veilcast" : L"");
        EXPECT_EQ(Added().uFlags, withBalloon ? 0x17u : 0x07u);
    }
};

// Win + H with the no-repeat flag; refused, once more without it.
const char kRegisterWinH[] = "RegisterHotKey(main,0,16392,72)";
const Calls kRegisterWinHRefused = {kRegisterWinH, "RegisterHotKey(main,0,8,72)"};

Calls Then(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(BasicTrayTest, HeldWinHKeepsThePlainAddAndANewTaskbarBringsNoBalloon) {
    basic::RegisterFixedHotkey(g_mainWindow);
    basic::AddTrayIcon(g_mainWindow, true);
    EXPECT_EQ(fake::Calls(), (Calls{kRegisterWinH, "NotifyShell(add)"}));
    ExpectTexts(L"Veilcast", L"Enter hot-key \"Win + H\" to Show or Hide Slide-show.", NIIF_NONE);

    // A new taskbar with the hotkey held: nothing registered, no delete, an add without balloon.
    fake::ClearCalls();
    basic::OnTaskbarCreated(g_mainWindow);
    EXPECT_EQ(fake::Calls(), (Calls{"NotifyShell(add)"}));
    ExpectTexts(L"Veilcast", L"", NIIF_NONE);
}

TEST_F(BasicTrayTest, WinHIsHeldWhereTheSystemRefusesTheNoRepeatFlag) {
    fake::RefuseNoRepeat(true);
    basic::RegisterFixedHotkey(g_mainWindow);
    EXPECT_EQ(fake::Calls(), kRegisterWinHRefused);
    EXPECT_TRUE(basic::g_hotkeyHeld);
}

TEST_F(BasicTrayTest, TheEndOfTheSessionShowsAHiddenSlideShow) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
    basic::OnEndSession(g_mainWindow, FALSE);
    EXPECT_FALSE(fake::At(show).visible);
    basic::OnEndSession(g_mainWindow, TRUE);
    EXPECT_TRUE(fake::At(show).visible);
}

TEST_F(BasicTrayTest, RefusedWinHWarnsAndIsTriedAgainOnANewTaskbar) {
    fake::RefuseHotkeys(true);
    basic::RegisterFixedHotkey(g_mainWindow);
    basic::AddTrayIcon(g_mainWindow, true);
    ExpectTexts(kUnavailableTip, kUnavailableBalloon, NIIF_WARNING);

    // Still refused: the state did not change, so the plain add stays plain, and warns.
    fake::ClearCalls();
    basic::OnTaskbarCreated(g_mainWindow);
    EXPECT_EQ(fake::Calls(), Then(kRegisterWinHRefused, {"NotifyShell(add)"}));
    ExpectTexts(kUnavailableTip, kUnavailableBalloon, NIIF_WARNING);

    // Freed: held now, and the old icon goes first so that the new texts can be added.
    fake::RefuseHotkeys(false);
    fake::ClearCalls();
    basic::OnTaskbarCreated(g_mainWindow);
    EXPECT_EQ(fake::Calls(), (Calls{kRegisterWinH, "NotifyShell(delete)", "NotifyShell(add)"}));
    // Nothing left to warn of, and the display changes that send this message stay quiet.
    ExpectTexts(L"Veilcast", L"", NIIF_NONE);
    EXPECT_EQ(fake::ShellCalls()[fake::ShellCalls().size() - 2].data.cbSize, 956u);
}

TEST_F(BasicTrayTest, TheIconIsHandedAtTheSizeTheShellDrawsAtTheSystemsScale) {
    basic::RegisterFixedHotkey(g_mainWindow);
    const struct {
        UINT dpi;
        LONG size;
    } cases[] = {{96, 16}, {144, 24}, {120, 20}, {192, 32}};
    for (const auto& c : cases) {
        fake::SetSystemDpi(c.dpi);
        basic::OnTaskbarCreated(g_mainWindow);
        ASSERT_FALSE(fake::ShellCalls().empty());
        const fake::ShellCall& added = fake::ShellCalls().back();
        EXPECT_EQ(added.message, static_cast<DWORD>(NIM_ADD));
        EXPECT_EQ(added.iconSize.cx, c.size) << c.dpi << " dpi";
        EXPECT_EQ(added.iconSize.cy, c.size) << c.dpi << " dpi";
    }
}

}  // namespace
