// The remote's keys and the foreground under Wine, with the stand-in presentation and the
// demonstrated program in processes of their own: Page Down after a show press, a slide show
// whose keyboard focus is a child window, a slide show covered by another program, a small
// window in front, and the keyboard after a hide.
//
// Measured here (Wine 8, one virtual desktop): a key typed while the curtain holds the keyboard
// waits in Veilcast's queue. With the slide show shown with activation (SW_SHOW) before the keys
// were taken, Wine dropped them: 1 of 9 Page Downs at 50, 150 and 300 ms after the press reached
// the slide show; shown with SW_SHOWNA and given the foreground once the keys are taken, 9 of 9.
// A key posted to the top-level window never reached its focused child page (0 of 3); posted to
// GetGUIThreadInfo's focus, 3 of 3. The virtual desktop has no shell window (GetShellWindow() is
// null) and Wine grants every SetForegroundWindow, the root window's too, so only the scripted
// desktop can show a refused hand-off; here, after a hide, the keyboard stays with Veilcast's
// hidden window (hidden by SetWindowPos, which, unlike SW_HIDE, activates no other window).
#include <cstdio>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

// The key presses a stand-in window counted.
UINT_PTR KeysCounted(HWND window) {
    return reinterpret_cast<UINT_PTR>(GetPropW(window, L"StandInKeys"));
}

// Every key any window of the process (or their children) counted.
UINT_PTR KeysCountedByProcess(DWORD processId) {
    UINT_PTR keys = 0;
    for (HWND window : ProcessWindows(processId)) {
        keys += KeysCounted(window);
        for (HWND child = FindWindowExW(window, nullptr, nullptr, nullptr); child;
             child = FindWindowExW(window, child, nullptr, nullptr)) {
            keys += KeysCounted(child);
        }
    }
    return keys;
}

class KeyboardTest : public PresentationTest {
protected:
    void TearDown() override {
        Kill(demo_);
        PresentationTest::TearDown();
    }
    // The demonstrated program: one window of its own, in front.
    HWND StartDemo(const std::wstring& window) {
        demo_ = Start(BinFolder() + L"StandInShow.exe", window);
        HWND demo = WaitForWindow(L"DemoWindow", demo_);
        if (!demo) return nullptr;
        WaitUntil([&] { return GetForegroundWindow() == demo; }, 3000);
        // Wine grants it at once; the presenter's click or Alt + Tab does the same.
        if (GetForegroundWindow() != demo) SetForegroundWindow(demo);
        WaitUntil([&] { return GetForegroundWindow() == demo; }, 3000);
        return demo;
    }
    // A show press, Page Down `afterMs` later; true when `counter` counted it once the slide
    // show is back.
    bool PageDownAfterAShowPress(DWORD afterMs, HWND counter) {
        UINT_PTR before = KeysCounted(counter);
        Press();
        Sleep(afterMs);
        PressKeys({VK_NEXT});
        if (!WaitSwitched(true)) return false;
        WaitUntil([&] { return KeysCounted(counter) > before; }, 2000);
        // Once, not twice: a little longer for a second one that would follow.
        Sleep(100);
        return KeysCounted(counter) == before + 1;
    }
    // A hide press, then Page Down; true when no window of the slide show's program counted it.
    bool HideLeavesNoKeyToTheProgram() {
        Press();
        if (!WaitSwitched(false)) return false;
        UINT_PTR before = KeysCountedByProcess(standIn_.id);
        PressKeys({VK_NEXT});
        Sleep(300);
        return KeysCountedByProcess(standIn_.id) == before;
    }
    Process demo_;
};

TEST_F(KeyboardTest, PageDownAfterAShowPressReachesTheSlideShowEveryTime) {
    StartPresentation(kDeck);
    StartVeilcast();
    int hidesWithoutKeys = 0, hides = 0;
    for (DWORD afterMs : {50u, 150u, 300u}) {
        int reached = 0;
        const int kRepeats = 3;
        for (int i = 0; i < kRepeats; ++i) {
            ++hides;
            if (HideLeavesNoKeyToTheProgram()) ++hidesWithoutKeys;
            if (PageDownAfterAShowPress(afterMs, slide_)) ++reached;
        }
        std::printf(
            "[ FIGURE ] Page Down %lu ms after a show press reached the slide show: %d of %d\n",
            static_cast<unsigned long>(afterMs), reached, kRepeats);
        EXPECT_EQ(reached, kRepeats) << afterMs << " ms after the press";
    }
    std::printf("[ FIGURE ] Page Down after a hide counted by no window of its program: %d of %d\n",
                hidesWithoutKeys, hides);
    EXPECT_EQ(hidesWithoutKeys, hides);
    // Typed to the slide show once it is back: straight there.
    UINT_PTR before = KeysCounted(slide_);
    PressKeys({VK_NEXT});
    EXPECT_TRUE(WaitUntil([&] { return KeysCounted(slide_) == before + 1; }, 2000));
}

TEST_F(KeyboardTest, ASlideShowWhosePageHoldsTheFocusGetsTheKeysThere) {
    StartPresentation(
        L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" \"screenClass|Deck - Slide "
        L"Show|100,80,640,480|page\"");
    StartVeilcast();
    HWND page = FindWindowExW(slide_, nullptr, L"StandInPage", nullptr);
    ASSERT_TRUE(page);
    int reached = 0;
    const int kRepeats = 3;
    for (int i = 0; i < kRepeats; ++i) {
        ASSERT_TRUE(HideLeavesNoKeyToTheProgram());
        if (PageDownAfterAShowPress(150, page)) ++reached;
    }
    std::printf("[ FIGURE ] Page Down after a show press reached the focused page: %d of %d\n",
                reached, kRepeats);
    EXPECT_EQ(reached, kRepeats);
    EXPECT_EQ(KeysCounted(slide_), 0u) << "the top-level window got keys it would not see";
}

// The presenter went to the demonstrated program (which fills the screen) and presses to go back
// to the slides: the slide show comes back in front, nothing hidden and no frame minimised; the
// next press hides it.
TEST_F(KeyboardTest, ACoveredSlideShowComesBackInFrontAndTheNextPressHides) {
    StartPresentation(kDeck);
    StartVeilcast();
    HWND demo = StartDemo(L"\"DemoWindow|Demo|0,0,1024,740\"");
    ASSERT_TRUE(demo);
    ASSERT_EQ(GetForegroundWindow(), demo);
    bool everHidden = false;
    Press();
    bool inFront = WaitUntil([&] {
        if (!SlideShown()) everHidden = true;
        return GetForegroundWindow() == slide_ && !IsWindowVisible(main_);
    });
    EXPECT_TRUE(inFront) << "the slide show did not come back in front";
    EXPECT_FALSE(everHidden) << "the covered slide show was hidden";
    EXPECT_FALSE(IsIconic(frame_)) << "the frame was minimised";
    EXPECT_TRUE(SlideShown());
    Press();
    EXPECT_TRUE(WaitSwitched(false)) << "the next press did not hide";
    EXPECT_TRUE(IsIconic(frame_));
}

TEST_F(KeyboardTest, ASmallWindowInFrontDoesNotStopAHide) {
    StartPresentation(kDeck);
    StartVeilcast();
    HWND chat = StartDemo(L"\"DemoWindow|Chat|700,500,300,200\"");
    ASSERT_TRUE(chat);
    Press();
    EXPECT_TRUE(WaitSwitched(false));
    // The keyboard goes back to the program the presenter was in.
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == chat; }, 2000));
    UINT_PTR before = KeysCountedByProcess(standIn_.id);
    PressKeys({VK_NEXT});
    EXPECT_TRUE(WaitUntil([&] { return KeysCounted(chat) == 1; }, 2000));
    EXPECT_EQ(KeysCountedByProcess(standIn_.id), before);
}

}  // namespace
}  // namespace e2e
