// Veilcast started for real beside a stand-in presentation: the switch, the single instance,
// the settings file and the promise that a slide show is never left hidden.
#include <iostream>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

class SpineTest : public PresentationTest {};

TEST_F(SpineTest, PressHidesBehindTheCurtainAndTheNextShowsWithTheForeground) {
    StartPresentation(kDeck);
    StartVeilcast();
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); }));

    bool curtainOverSlide = false;
    DWORD hideMs = TimedPress([&] { return !SlideShown() && !IsWindowVisible(main_); }, kSlideRect,
                              &curtainOverSlide);
    ASSERT_FALSE(SlideShown());
    ASSERT_FALSE(IsWindowVisible(main_));
    EXPECT_TRUE(curtainOverSlide);
    EXPECT_TRUE(IsIconic(frame_)) << "the frame is minimised";
    EXPECT_NE(GetForegroundWindow(), slide_);

    DWORD start = GetTickCount();
    Press();
    ASSERT_TRUE(WaitSwitched(true));
    DWORD showMs = GetTickCount() - start;
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }, 2000));
    std::cout << "[ FIGURE   ] one switch, hotkey posted to curtain hidden: hide " << hideMs
              << " ms, show " << showMs << " ms (nominal 960 ms)\n";
}

TEST_F(SpineTest, TheRealKeyCombinationSwitches) {
    StartPresentation(kDeck);
    StartVeilcast();
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); }));
    PressKeys({VK_LWIN, VK_SHIFT, 'H'});
    EXPECT_TRUE(WaitSwitched(false));
}

TEST_F(SpineTest, SecondStartEndsWith200AndTheFirstRunsOn) {
    StartPresentation(kDeck);
    StartVeilcast();
    Process second = Start(folder_ + L"Veilcast.exe");
    EXPECT_EQ(WaitForExit(second), 200u);
    EXPECT_TRUE(IsRunning(veilcast_));
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), main_);
    // The first one still switches.
    Press();
    EXPECT_TRUE(WaitSwitched(false));
}

TEST_F(SpineTest, CloseWhileHiddenShowsTheSlideShowAndExitsWith0) {
    StartPresentation(kDeck);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(SlideShown());
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }, 2000));
    EXPECT_TRUE(IsIconic(frame_)) << "the frame is left as the press left it";
}

TEST_F(SpineTest, StoredHotkeyIsTheRegisteredCombination) {
    WriteTextFile(SettingsPath(), "[Veilcast]\r\nHotkey=884\r\n");
    StartPresentation(kDeck);
    StartVeilcast();
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_CONTROL | MOD_ALT, VK_F5); }));
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    PressKeys({VK_CONTROL, VK_MENU, VK_F5});
    EXPECT_TRUE(WaitSwitched(false));
}

TEST_F(SpineTest, KilledWhileHiddenThenRestartedOnePressBringsTheSlideShowBack) {
    StartPresentation(kDeck);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    Kill(veilcast_);
    ASSERT_TRUE(WaitUntil([] { return FindWindowW(L"VEILCAST", nullptr) == nullptr; }));
    EXPECT_FALSE(SlideShown()) << "nobody showed it in between";

    StartVeilcast();
    Press();
    // The curtain covers the slide show from the first moment it shows, though this Veilcast
    // never hid it.
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
    RECT curtain = {};
    GetWindowRect(main_, &curtain);
    EXPECT_TRUE(SameRect(curtain, kSlideRect))
        << curtain.left << "," << curtain.top << " " << curtain.right - curtain.left << "x"
        << curtain.bottom - curtain.top;
    EXPECT_TRUE(WaitSwitched(true));
}

// For the shell, a top-most window over a whole monitor is a full-screen program (the taskbar
// hides behind it, notifications are held back) unless it says it is not one.
TEST_F(SpineTest, TheCurtainIsNoFullScreenProgram) {
    StartVeilcast();
    EXPECT_NE(GetPropW(main_, L"NonRudeHWND"), nullptr);
}

TEST_F(SpineTest, PressWithoutAPresentationDoesNothing) {
    StartPresentation(L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\"");
    StartVeilcast();
    Press();
    // The curtain never shows and the frame stays as it was.
    bool curtainShown = WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }, 1500);
    EXPECT_FALSE(curtainShown);
    EXPECT_FALSE(IsIconic(frame_));
    EXPECT_TRUE(IsRunning(veilcast_));
}

TEST_F(SpineTest, AQuitPostedFromOutsideEndsAtOnceWithItsCode) {
    StartPresentation(kDeck);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    PostThreadMessageW(GetWindowThreadProcessId(main_, nullptr), WM_QUIT, 7, 0);
    EXPECT_EQ(WaitForExit(veilcast_), 7u);
    EXPECT_FALSE(SlideShown()) << "the shutdown steps did not run";
}

TEST_F(SpineTest, ArgumentsAndShowCommandsShowNoWindow) {
    CopyProgram(L"Veilcast.exe", folder_);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION info = {};
    std::wstring path = folder_ + L"Veilcast.exe";
    wchar_t commandLine[] = L"Veilcast.exe /show --anything";
    ASSERT_TRUE(CreateProcessW(path.c_str(), commandLine, nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &info));
    CloseHandle(info.hThread);
    veilcast_.handle = info.hProcess;
    veilcast_.id = info.dwProcessId;
    main_ = WaitForMainWindow(veilcast_);
    ASSERT_TRUE(main_);
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); }));
    EXPECT_FALSE(IsWindowVisible(main_));
}

}  // namespace
}  // namespace e2e
