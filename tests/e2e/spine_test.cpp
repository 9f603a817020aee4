// Veilcast started for real beside a stand-in presentation: the switch, the single instance,
// the settings file and the promise that a slide show is never left hidden.
#include <iostream>
#include <string>

#include "app/resource.h"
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

TEST_F(SpineTest, TwoStartsAtOnceLeaveOneCopyRunning) {
    CopyProgram(L"Veilcast.exe", folder_);
    const std::wstring program = folder_ + L"Veilcast.exe";
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // As a log-on launch and a second launcher do it: no wait between the two.
        DWORD start = GetTickCount();
        Process starts[] = {Start(program), Start(program)};
        // Neither may outlive a failed round.
        struct KillBoth {
            Process* starts;
            ~KillBoth() {
                Kill(starts[0]);
                Kill(starts[1]);
            }
        } killBoth{starts};
        int ended = -1;
        ASSERT_TRUE(WaitUntil([&] {
            for (int i = 0; i < 2; ++i)
                if (!IsRunning(starts[i])) ended = i;
            return ended >= 0;
        })) << "both copies run";
        std::cout << "[ FIGURE   ] two starts at once, round " << round
                  << ": the second ended after " << GetTickCount() - start << " ms\n";
        Process& runner = starts[1 - ended];
        EXPECT_EQ(WaitForExit(starts[ended]), 200u);
        main_ = WaitForMainWindow(runner);
        ASSERT_TRUE(main_);
        EXPECT_FALSE(WaitUntil([&] { return !IsRunning(runner); }, 1000)) << "the other ended too";
        EXPECT_TRUE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
        EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), main_);
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForExit(runner), 0u);
    }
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

TEST_F(SpineTest, AStoredCodeWithoutANameIsNamedInTheTooltip) {
    WriteTextFile(SettingsPath(), "[Veilcast]\r\nHotkey=120\r\n");
    StartVeilcast();
    EXPECT_TRUE(WaitUntil([] { return TrayShowsTip(L"Veilcast (Hotkey is F9)"); }, 5000))
        << TrayTips();
    EXPECT_TRUE(HotkeyIsHeld(0, VK_F9));
    EXPECT_EQ(ReadTextFile(SettingsPath()), L"[Veilcast]\r\nHotkey=120\r\n") << "nothing written";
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

// The presenter minimised the slide show (Win + D, a click on its taskbar button): a press
// brings it back at its full size and in front; one minimised and then hidden comes back at
// Exit. Both editions.
TEST_F(SpineTest, AMinimisedSlideShowComesBackOnAPressAndAtExit) {
    StartPresentation(kDeck);
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        SCOPED_TRACE(std::string(program, program + lstrlenW(program)));
        veilcast_ = StartProgram(program);
        ShowWindow(slide_, SW_MINIMIZE);
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(slide_) != FALSE; }));
        Press();
        RECT rect = {};
        EXPECT_TRUE(WaitUntil([&] {
            GetWindowRect(slide_, &rect);
            return SlideShown() && !IsIconic(slide_) && GetForegroundWindow() == slide_ &&
                   !IsWindowVisible(main_) && SameRect(rect, kSlideRect);
        })) << "not back at its full size in front: "
            << rect.left << "," << rect.top << " " << rect.right - rect.left << "x"
            << rect.bottom - rect.top;

        ShowWindow(slide_, SW_MINIMIZE);
        ShowWindow(slide_, SW_HIDE);
        ASSERT_TRUE(WaitUntil([&] { return !SlideShown(); }));
        PostMessageW(main_, WM_COMMAND, CMD_EXIT, 0);
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
        EXPECT_TRUE(SlideShown());
        EXPECT_FALSE(IsIconic(slide_)) << "shown, but still minimised";
    }
}

// Two decks open in the presentation program (two frames of one process) beside another
// program's deck: both frames of the slide show's program are minimised, the other is not.
TEST_F(SpineTest, EveryFrameOfTheSlideShowsProgramIsMinimisedAndNoOtherProgramsFrame) {
    Process other = Start(BinFolder() + L"StandInShow.exe",
                          L"\"PPTFrameClass|Someone else's deck|820,0,200,200\"");
    HWND otherFrame = WaitForWindow(L"PPTFrameClass", other);
    ASSERT_TRUE(otherFrame);
    StartPresentation(
        L"\"PPTFrameClass|Talk - Presentation|0,0,800,600\" "
        L"\"PPTFrameClass|Backup - Presentation|20,20,800,600\" "
        L"\"screenClass|Talk - Slide Show|100,80,640,480\"");
    std::vector<HWND> frames = ProcessWindows(standIn_.id, L"PPTFrameClass");
    ASSERT_EQ(frames.size(), 2u);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    for (HWND frame : frames) EXPECT_TRUE(WaitUntil([&] { return IsIconic(frame) != FALSE; }));
    EXPECT_FALSE(IsIconic(otherFrame));
    Press();
    ASSERT_TRUE(WaitSwitched(true));
    for (HWND frame : frames) EXPECT_TRUE(IsIconic(frame));
    EXPECT_FALSE(IsIconic(otherFrame));
    Kill(other);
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

// Icons present with exactly this tooltip; icons of programs that other tests killed may linger.
int LiveIconsWithTip(const std::wstring& tip) {
    int count = 0;
    for (const TrayText& text : ReadTrayTexts())
        count += text.active && !text.balloon && text.text == tip;
    return count;
}

TEST_F(SpineTest, AQuitPostedFromOutsideEndsWithItsCodeAndStillShowsTheSlideShow) {
    const struct {
        const wchar_t* program;
        const wchar_t* tip;
        LPARAM hotkey;
    } editions[] = {{L"Veilcast.exe", L"Veilcast (Hotkey is Win + Shift + H)", kDefaultHotkeyParam},
                    {L"VeilcastBasic.exe", L"Veilcast", MAKELPARAM(MOD_WIN, 'H')}};
    StartPresentation(kDeck);
    for (const auto& edition : editions) {
        SCOPED_TRACE(std::string(edition.program, edition.program + lstrlenW(edition.program)));
        // Each edition from a shown slide show, whatever the one before left.
        if (!SlideShown()) ShowWindow(slide_, SW_SHOW);
        veilcast_ = StartProgram(edition.program);
        ASSERT_TRUE(WaitUntil([&] { return LiveIconsWithTip(edition.tip) > 0; })) << TrayTips();
        int iconsBefore = LiveIconsWithTip(edition.tip);
        PostMessageW(main_, WM_HOTKEY, 0, edition.hotkey);
        ASSERT_TRUE(WaitSwitched(false));
        // As an uninstaller or a "close all tray programs" tool does it.
        PostThreadMessageW(GetWindowThreadProcessId(main_, nullptr), WM_QUIT, 7, 0);
        EXPECT_EQ(WaitForExit(veilcast_), 7u);
        EXPECT_TRUE(SlideShown()) << "the slide show was left hidden";
        EXPECT_EQ(LiveIconsWithTip(edition.tip), iconsBefore - 1) << TrayTips();
    }
}

// (A command line with a switch is a command: tests/e2e/commands_test.cpp.)
TEST_F(SpineTest, ShowCommandsShowNoWindow) {
    CopyProgram(L"Veilcast.exe", folder_);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION info = {};
    std::wstring path = folder_ + L"Veilcast.exe";
    wchar_t commandLine[] = L"Veilcast.exe";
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
