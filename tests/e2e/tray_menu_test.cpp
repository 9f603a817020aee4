// The tray icon's callback and its menu in the running program.
#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

class TrayMenuTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        StartPresentation(kDeck);
        StartVeilcast();
        SetCursorPos(600, 500);
    }
};

TEST_F(TrayMenuTest, OnlyTheRightButtonPressOpensTheMenu) {
    for (LPARAM mouse : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_MOUSEMOVE})
        NotifyTray(mouse);
    EXPECT_FALSE(WaitUntil([] { return VisibleMenu() != nullptr; }, 1000));

    HWND menu = OpenTrayMenu();
    ASSERT_TRUE(menu);
    // The menu opens with its top-left corner at the pointer.
    RECT rect;
    GetWindowRect(menu, &rect);
    EXPECT_EQ(rect.left, 600);
    EXPECT_EQ(rect.top, 500);
}

TEST_F(TrayMenuTest, EscapeClosesTheMenuWithoutACommand) {
    ASSERT_TRUE(OpenTrayMenu());
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
    EXPECT_TRUE(IsRunning(veilcast_));
    EXPECT_FALSE(FindWindowW(L"#32770", L"Configuration - Veilcast"));
    // It opens again, and closes again, the second time too.
    ASSERT_TRUE(OpenTrayMenu());
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
}

TEST_F(TrayMenuTest, ExitByItsMnemonicWhileHiddenShowsTheSlideShowAndEndsWith0) {
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    ASSERT_TRUE(OpenTrayMenu());
    PressKeys({'X'});
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(SlideShown());
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }, 2000));
}

TEST_F(TrayMenuTest, ConfigurationByItsMnemonicOpensTheDialog) {
    ASSERT_TRUE(OpenTrayMenu());
    PressKeys({'C'});
    EXPECT_TRUE(
        WaitUntil([] { return FindWindowW(L"#32770", L"Configuration - Veilcast") != nullptr; }));
    HWND dialog = FindWindowW(L"#32770", L"Configuration - Veilcast");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(
        WaitUntil([] { return FindWindowW(L"#32770", L"Configuration - Veilcast") == nullptr; }));
}

}  // namespace
}  // namespace e2e
