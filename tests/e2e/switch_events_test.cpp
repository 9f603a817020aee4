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

// Presses as the system delivers them, posted, during one hide, and taskkill's close posted
// behind them: the close does not wait for a switch a press.
TEST_F(SwitchEventsTest, PostedPressesThenAPostedCloseEndRightAfterTheSwitch) {
    Press();
    Sleep(kIntoTheFadeMs);
    for (int i = 0; i < 5; ++i) Press();
    PostMessageW(main_, WM_CLOSE, 0, 0);
    DWORD closedAt = GetTickCount();
    EXPECT_EQ(WaitForExit(veilcast_, 20000), 0u);
    DWORD took = GetTickCount() - closedAt;
    std::printf(
        "[ FIGURE ] five posted presses and a posted close in one hide: ended %lu ms "
        "after the close\n",
        took);
    EXPECT_LT(took, 3000u) << "the presses were switched before the close";
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000));
}

const UINT kStandInHang = WM_APP + 1;  // the stand-in's thread sleeps for wParam ms

// A log-off in the middle of a press, in both editions, with the process ended as soon as it
// has answered WM_ENDSESSION, as Windows may: the slide show comes back and stays. The Restart
// Manager's close, which ends the program while the session goes on, likewise.
class LogOffTest : public PresentationTest, public ::testing::WithParamInterface<const wchar_t*> {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        StartPresentation(kDeck);
        veilcast_ = StartProgram(GetParam());
    }
    LPARAM Hotkey() const {
        return lstrcmpW(GetParam(), L"VeilcastBasic.exe") == 0 ? MAKELPARAM(MOD_WIN, 'H')
                                                               : kDefaultHotkeyParam;
    }
    void PressItsHotkey() { PostMessageW(main_, WM_HOTKEY, 0, Hotkey()); }
    void EndTheSessionAndTheProcess() {
        DWORD_PTR result = 0;
        ASSERT_TRUE(SendMessageTimeoutW(main_, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                        SMTO_NORMAL, 5000, &result));
        ASSERT_TRUE(SendMessageTimeoutW(main_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL,
                                        5000, &result));
        Kill(veilcast_);
    }
    bool SendAndWaitTo(UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result) {
        return SendMessageTimeoutW(main_, message, wParam, lParam, SMTO_NORMAL, 5000, result) != 0;
    }
    // Shown within `timeoutMs`, and still shown a second later.
    bool ShownForGood(DWORD timeoutMs) {
        if (!WaitUntil([&] { return SlideShown(); }, timeoutMs)) return false;
        return !WaitUntil([&] { return !SlideShown(); }, 1000);
    }
};

// A second press, posted while the first hide runs, and a log-off in the same switch: nothing
// hides the slide show once the session's end has been answered.
TEST_P(LogOffTest, APostedPressAndALogOffInOneHide) {
    PressItsHotkey();
    Sleep(100);
    PressItsHotkey();
    Sleep(200);
    EndTheSessionAndTheProcess();
    EXPECT_TRUE(ShownForGood(2000));
}

// A show press that waits on a program gone busy: the log-off asks the slide show back before
// it is answered, and the program shows it once it wakes.
TEST_P(LogOffTest, ALogOffWhileAShowWaitsOnABusyProgram) {
    PressItsHotkey();
    ASSERT_TRUE(WaitUntil([&] { return !SlideShown(); }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); }, 5000));
    PostMessageW(slide_, kStandInHang, 3000, 0);
    Sleep(100);
    PressItsHotkey();
    Sleep(200);
    EndTheSessionAndTheProcess();
    EXPECT_TRUE(ShownForGood(6000)) << "the slide show was left hidden by the session's end";
}

const int kRaceTries = 10;
// The end comes this much later each try: whether the press is taken just before it depends on
// the machine's timing (under Wine, a program that let the end in behind the press's back hid
// the slide show at 0 and at about 2.4 ms).
const LONGLONG kRaceStepMicroseconds = 300;

// Sleep's granularity is a millisecond or more; the race is shorter.
void SpinFor(LONGLONG microseconds) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    do {
        QueryPerformanceCounter(&now);
    } while ((now.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart < microseconds);
}

// The Restart Manager's two messages with the slide show hidden: the program ends at once with
// exit code 0 and the slide show back, and is not left running beside the update.
TEST_P(LogOffTest, TheRestartManagersCloseEndsTheProgramWithinASecond) {
    PressItsHotkey();
    ASSERT_TRUE(WaitSwitched(false));
    DWORD askedAt = GetTickCount();
    DWORD_PTR mayEnd = 0;
    ASSERT_TRUE(SendAndWaitTo(WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, &mayEnd));
    EXPECT_EQ(mayEnd, static_cast<DWORD_PTR>(TRUE));
    DWORD_PTR ignored = 0;
    ASSERT_TRUE(SendAndWaitTo(WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP, &ignored));
    DWORD answeredAt = GetTickCount();
    EXPECT_EQ(WaitForExit(veilcast_, 5000), 0u);
    DWORD endedAt = GetTickCount();
    std::printf(
        "[ FIGURE ] %ls, the Restart Manager's close with the slide show hidden: both messages "
        "answered in %lu ms, ended %lu ms after the first\n",
        GetParam(), answeredAt - askedAt, endedAt - askedAt);
    EXPECT_LT(endedAt - askedAt, 1000u);
    EXPECT_TRUE(ShownForGood(2000));
}

// The same close in the middle of a hide: the switch gives way, and the slide show comes back.
TEST_P(LogOffTest, TheRestartManagersCloseInAHideEndsTheProgramWithinASecond) {
    PressItsHotkey();
    Sleep(100);
    DWORD askedAt = GetTickCount();
    DWORD_PTR result = 0;
    ASSERT_TRUE(SendAndWaitTo(WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, &result));
    ASSERT_TRUE(SendAndWaitTo(WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP, &result));
    EXPECT_EQ(WaitForExit(veilcast_, 5000), 0u);
    DWORD took = GetTickCount() - askedAt;
    std::printf(
        "[ FIGURE ] %ls, the Restart Manager's close 100 ms into a hide: ended %lu ms later\n",
        GetParam(), took);
    EXPECT_LT(took, 1000u);
    EXPECT_TRUE(ShownForGood(2000));
}

// A press posted right before the session's end, the process ended as soon as the end is
// answered, as Windows may: the slide show stays shown, try after try.
TEST_P(LogOffTest, APressPostedRightBeforeTheSessionsEndHidesNothing) {
    int shown = 0;
    for (int attempt = 0; attempt < kRaceTries; ++attempt) {
        if (attempt > 0) veilcast_ = StartProgram(GetParam());
        ASSERT_TRUE(main_);
        DWORD_PTR result = 0;
        ASSERT_TRUE(SendAndWaitTo(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, &result));
        // The press wakes the program, which takes it from the queue as the end comes.
        PressItsHotkey();
        SpinFor(attempt * kRaceStepMicroseconds);
        ASSERT_TRUE(SendAndWaitTo(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, &result));
        // Windows may end the process from here on; the presenter presses once more meanwhile.
        PressItsHotkey();
        Sleep(700);
        Kill(veilcast_);
        WaitForExit(veilcast_, 5000);
        if (ShownForGood(2000)) {
            ++shown;
        } else {
            // The next try starts from a slide show on screen.
            ShowWindow(slide_, SW_SHOW);
        }
    }
    std::printf(
        "[ FIGURE ] %ls, a press posted right before the session's end: shown in %d of %d\n",
        GetParam(), shown, kRaceTries);
    EXPECT_EQ(shown, kRaceTries);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, LogOffTest,
                         ::testing::Values(L"Veilcast.exe", L"VeilcastBasic.exe"));

}  // namespace
}  // namespace e2e
