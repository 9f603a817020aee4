// Veilcast Basic started for real, alone and beside Veilcast.
#include <iostream>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const wchar_t kBasic[] = L"VeilcastBasic.exe";
const LPARAM kBasicHotkeyParam = MAKELPARAM(MOD_WIN, 'H');

class BasicTest : public PresentationTest {
protected:
    void StartBasic() { veilcast_ = StartProgram(kBasic); }
    void PressBasic() { PostMessageW(main_, WM_HOTKEY, 0, kBasicHotkeyParam); }
};

TEST_F(BasicTest, HoldsWinHAndHidesAtOnceWithoutEverShowingItsWindow) {
    StartPresentation(
        L"\"PP12FrameClass|Deck - Presentation|0,0,800,600\" \"screenClass|Deck|100,80,640,480\"");
    frame_ = FindProcessWindow(L"PP12FrameClass", standIn_.id);
    StartBasic();
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN, 'H'); }));
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));

    bool mainShown = false;
    DWORD start = GetTickCount();
    PressKeys({VK_LWIN, 'H'});
    ASSERT_TRUE(WaitUntil([&] {
        mainShown = mainShown || IsWindowVisible(main_);
        return !SlideShown();
    }));
    DWORD hideMs = GetTickCount() - start;
    EXPECT_FALSE(mainShown);
    EXPECT_TRUE(IsIconic(frame_));
    std::cout << "[ FIGURE   ] Basic switch, keys pressed to slide show hidden: " << hideMs
              << " ms\n";

    PressBasic();
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }, 2000));
    EXPECT_FALSE(IsWindowVisible(main_));
}

// A presentation program that sleeps is asked first and left alone: Basic stays free for the
// tray and for the installer's close.
TEST_F(BasicTest, ABusyPresentationProgramIsNotWaitedFor) {
    StartPresentation(kDeck);
    StartBasic();
    PostMessageW(slide_, WM_APP + 1, 6000, 0);  // the stand-in's thread sleeps for 6 s
    DWORD_PTR result = 0;
    ASSERT_TRUE(WaitUntil([&] {
        return !SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &result);
    }));
    DWORD pressed = GetTickCount();
    PressBasic();
    HWND menu = OpenTrayMenu();
    DWORD menuMs = GetTickCount() - pressed;
    EXPECT_TRUE(menu);
    EXPECT_LT(menuMs, 1000u) << "Basic waited on the busy program";
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
    std::cout << "[ FIGURE   ] Basic beside a sleeping slide show: tray menu open " << menuMs
              << " ms after the press\n";
    // Once it wakes, nothing was done to it.
    EXPECT_TRUE(WaitUntil(
        [&] { return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result) != 0; },
        10000));
    Sleep(200);
    EXPECT_TRUE(SlideShown());
    EXPECT_FALSE(IsIconic(frame_));
}

TEST_F(BasicTest, FullEditionFrameIsNotMinimisedButThePresenterViewIsTaken) {
    StartPresentation(
        L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" \"screenClass|Deck - Presenter "
        L"View|100,80,640,480\"");
    StartBasic();
    PressBasic();
    EXPECT_TRUE(WaitUntil([&] { return !SlideShown(); }));
    EXPECT_FALSE(IsIconic(frame_));
}

TEST_F(BasicTest, EveryStartRunsAndRefreshChangesNothing) {
    StartPresentation(L"\"screenClass|Deck|100,80,640,480\"");
    StartBasic();
    HWND first = main_;
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN, 'H'); }));
    Process second = Start(folder_ + kBasic);
    HWND secondWindow = WaitForMainWindow(second);
    EXPECT_TRUE(secondWindow);
    EXPECT_FALSE(WaitUntil([&] { return !IsRunning(second); }, 1000)) << "a second copy runs on";
    Kill(second);

    PostMessageW(first, WM_USER + 2, 0, 0);
    PressBasic();
    EXPECT_TRUE(WaitUntil([&] { return !SlideShown(); }));
    EXPECT_TRUE(IsRunning(veilcast_));
}

TEST_F(BasicTest, ExitFromTheMenuWhileHiddenShowsTheSlideShowAndLeavesNoSettingsFile) {
    StartPresentation(L"\"screenClass|Deck|100,80,640,480\"");
    StartBasic();
    PressBasic();
    ASSERT_TRUE(WaitUntil([&] { return !SlideShown(); }));
    SetCursorPos(500, 400);
    ASSERT_TRUE(OpenTrayMenu());
    PressKeys({'X'});
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(SlideShown());
    EXPECT_FALSE(FileExists(folder_ + L"VeilcastBasic.exe.ini"));
}

TEST_F(BasicTest, VeilcastStartedBesideBasicEndsWith200) {
    StartBasic();
    CopyProgram(L"Veilcast.exe", folder_);
    Process full = Start(folder_ + L"Veilcast.exe");
    EXPECT_EQ(WaitForExit(full), 200u);
    EXPECT_TRUE(IsRunning(veilcast_));
}

TEST_F(BasicTest, BasicStartedBesideVeilcastRuns) {
    StartVeilcast();
    Process full = veilcast_;
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); }));
    HWND fullWindow = main_;
    Process basic = StartProgram(kBasic);
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN, 'H'); }));
    EXPECT_TRUE(IsRunning(basic));
    EXPECT_TRUE(IsRunning(full));
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(basic), 0u);
    main_ = fullWindow;
}

}  // namespace
}  // namespace e2e
