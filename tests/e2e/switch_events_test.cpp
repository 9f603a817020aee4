// Outside events that arrive in the middle of a switch, from other processes, as the shell, an
// installer, a log-off and a presenter's remote send them.
#include <cstdio>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

// Into the switch: the curtain is fading in, nothing has been asked of the slide show yet.
const DWORD kIntoTheFadeMs = 100;
// Over the slide show, and so over the curtain that covers it.
const POINT kPointer = {400, 300};

class SwitchEventsTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        StartPresentation(kDeck);
        StartVeilcast();
        SetCursorPos(kPointer.x, kPointer.y);
    }
    // As the shell's tray sends it: a notification, handled while the switch waits.
    void RightPressOnTheIcon() { SendNotifyMessageW(main_, WM_USER + 1, 0, WM_RBUTTONDOWN); }
    bool CurtainShown() const { return IsWindowVisible(main_) != FALSE; }
    bool SendAndWait(UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr) {
        DWORD_PTR ignored = 0;
        return SendMessageTimeoutW(main_, message, wParam, lParam, SMTO_NORMAL, 5000,
                                   result ? result : &ignored) != 0;
    }
};

// Three right-presses in one hide: one menu at most, once the switch is over, and none after
// it has been closed.
TEST_F(SwitchEventsTest, RightPressesDuringAHideOpenOneMenuAtMost) {
    Press();
    Sleep(kIntoTheFadeMs);
    for (int i = 0; i < 3; ++i) {
        RightPressOnTheIcon();
        Sleep(100);
    }
    EXPECT_FALSE(VisibleMenu()) << "a menu opened inside the switch";
    ASSERT_TRUE(WaitSwitched(false));
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = VisibleMenu()) != nullptr; }, 3000));
    PressKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 3000));
    EXPECT_FALSE(WaitUntil([] { return VisibleMenu() != nullptr; }, 1500))
        << "a second menu opened after the first was closed";
    EXPECT_FALSE(SlideShown());
}

// An installer's close after a right-press: the end beats the menu, and Veilcast is gone within
// a second of the switch, with the slide show back.
TEST_F(SwitchEventsTest, ACloseAfterARightPressEndsTheProgramRightAfterTheSwitch) {
    Press();
    Sleep(kIntoTheFadeMs);
    RightPressOnTheIcon();
    Sleep(50);
    DWORD closedAt = GetTickCount();
    SendAndWait(WM_CLOSE, 0, 0);
    bool menuSeen = false;
    WaitUntil(
        [&] {
            menuSeen = menuSeen || VisibleMenu() != nullptr;
            return !IsRunning(veilcast_);
        },
        5000);
    DWORD took = GetTickCount() - closedAt;
    EXPECT_EQ(WaitForExit(veilcast_, 1000), 0u);
    EXPECT_FALSE(menuSeen) << "a menu opened although the program was to end";
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000));
    std::printf("[ FIGURE ] a close 150 ms into a hide, behind a right-press: ended %lu ms later\n",
                took);
    // The switch (two fades, 1 s at most here) and one second.
    EXPECT_LT(took, 3000u);
}

// A log-off 100 ms into a hide: the session's end is answered before the hide was asked, so
// the slide show stays shown even when the process is ended as soon as it has answered.
TEST_F(SwitchEventsTest, TheSessionsEndIntoAHideLeavesTheSlideShowShown) {
    Press();
    Sleep(kIntoTheFadeMs);
    DWORD_PTR mayEnd = 0;
    ASSERT_TRUE(SendAndWait(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, &mayEnd));
    EXPECT_EQ(mayEnd, static_cast<DWORD_PTR>(TRUE));
    ASSERT_TRUE(SendAndWait(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF));
    // Windows may end the process from here on.
    Kill(veilcast_);
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000));
    Sleep(1000);
    EXPECT_TRUE(SlideShown()) << "the slide show was hidden after the session's end";
}

// A press with the tray menu open: the menu closes first, and then the switch runs; the curtain
// never shows under an open menu, and no menu is left afterwards.
TEST_F(SwitchEventsTest, APressWithTheMenuOpenClosesItBeforeTheCurtainShows) {
    ASSERT_TRUE(OpenTrayMenu());
    Press();
    bool both = false;
    ASSERT_TRUE(WaitUntil([&] {
        both = both || (CurtainShown() && VisibleMenu() != nullptr);
        return !SlideShown() && !CurtainShown();
    }));
    EXPECT_FALSE(both) << "the curtain showed while the menu was open";
    EXPECT_FALSE(VisibleMenu());
}

// An installer's close while the tray menu is open: the menu gives way, and Veilcast ends with
// the slide show back, well before an installer's 15 s.
TEST_F(SwitchEventsTest, ACloseWhileTheMenuIsOpenClosesItAndEnds) {
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    ASSERT_TRUE(OpenTrayMenu());
    DWORD closedAt = GetTickCount();
    SendAndWait(WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_, 5000), 0u);
    std::printf("[ FIGURE ] a close with the tray menu open: ended %lu ms later\n",
                GetTickCount() - closedAt);
    EXPECT_FALSE(VisibleMenu());
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000));
}

}  // namespace
}  // namespace e2e
