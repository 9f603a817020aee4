// Veilcast Basic's plain lookup and switch, on the scripted desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "basic/basic.h"
#include "doubles/fake_desktop.h"

namespace {

using Calls = std::vector<std::string>;

class BasicSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        g_mainWindow = fake::MainWindow();
    }
};

TEST_F(BasicSwitchTest, HidesAtOnceWithoutCurtainOrForeground) {
    HWND frame = fake::AddWindow("frame", L"PP12FrameClass", L"Deck");
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    basic::ToggleSlideShow();
    // Asked without waiting; its program hides it at Basic's first pause.
    EXPECT_EQ(fake::Actions(),
              (Calls{"ShowWindowAsync(frame,7)", "ShowWindowAsync(show,0)", "Sleep(5)"}));
    EXPECT_TRUE(fake::At(frame).minimised);
    EXPECT_FALSE(fake::At(show).visible);
    EXPECT_EQ(fake::Now(), 5u);
}

TEST_F(BasicSwitchTest, ShowsAtOnceAndForegroundsTheSlideShow) {
    fake::AddWindow("show", L"screenClass", L"Deck", false);
    basic::ToggleSlideShow();
    EXPECT_EQ(fake::Actions(),
              (Calls{"ShowWindowAsync(show,8)", "Sleep(5)", "SetForegroundWindow(show)"}));
}

TEST_F(BasicSwitchTest, FullEditionFrameClassIsNotMinimised) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    basic::ToggleSlideShow();
    EXPECT_FALSE(fake::At(frame).minimised);
    EXPECT_FALSE(fake::At(show).visible);
}

TEST_F(BasicSwitchTest, FallbackFrameIsMinimisedOnlyBesideASlideShow) {
    HWND frame = fake::AddWindow("frame", L"TfmMain.UnicodeClass", L"Deck");
    basic::ToggleSlideShow();
    EXPECT_TRUE(fake::Actions().empty());
    fake::AddWindow("show", L"TSlideShowDlg.UnicodeClass", L"");
    basic::ToggleSlideShow();
    EXPECT_TRUE(fake::At(frame).minimised);
}

TEST_F(BasicSwitchTest, FinderTakesThePresenterViewWhenItIsFound) {
    HWND presenter = fake::AddWindow("pv", L"screenClass", L"Deck - Presenter View");
    fake::AddWindow("show", L"screenClass", L"Deck");
    EXPECT_EQ(basic::FindSlideShowWindow(), presenter);
    // A plain lookup: no listing and no title read.
    for (const std::string& call : fake::Calls()) {
        EXPECT_EQ(call.find("Enum"), std::string::npos);
        EXPECT_EQ(call.find("ReadWindowTitle"), std::string::npos);
    }
}

// The program answers the question and then stops answering: Basic asks without waiting, and
// the program carries the hide (or show) out when it wakes. A slide show not yet shown by then
// is not handed the foreground.
TEST_F(BasicSwitchTest, AProgramThatGoesBusyAfterItsAnswerIsNotWaitedFor) {
    HWND frame = fake::AddWindow("frame", L"PP12FrameClass", L"Deck");
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "hide" : "show");
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", visible);
        fake::At(show).hangsBefore = "ReadClassName";
        fake::At(frame).hangsBefore = "ReadClassName";
        fake::ClearCalls();
        DWORD before = fake::Now();
        basic::ToggleSlideShow();
        EXPECT_LE(fake::Now() - before, 500u) << "no more than the show's deadline";
        EXPECT_EQ(fake::At(show).visible, visible) << "carried out only once it answers";
        Calls actions = fake::Actions();
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "SetForegroundWindow(show)"), 0);
        fake::Answer(show);
        fake::Answer(frame);
        EXPECT_EQ(fake::At(show).visible, !visible);
        fake::At(show).exists = false;
        fake::At(frame).hangsBefore.clear();
        fake::At(frame).minimised = false;
    }
}

// Its program hands the activation on after the hide: Basic is free for the tray only once the
// program has answered after it, so that a menu opened at once is not closed by it.
TEST_F(BasicSwitchTest, AfterTheHideItsProgramAnswersOnceBeforeBasicGoesOn) {
    fake::AddWindow("show", L"screenClass", L"Deck");
    basic::ToggleSlideShow();
    const Calls& calls = fake::Calls();
    auto hide = std::find(calls.begin(), calls.end(), "ShowWindowAsync(show,0)");
    ASSERT_NE(hide, calls.end());
    EXPECT_NE(std::find(hide, calls.end(), "AnswersWithin(show,500)"), calls.end());
}

}  // namespace
