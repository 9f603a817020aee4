// The order of the full edition's switch and the shape of its fade, on the scripted desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "doubles/fake_desktop.h"
#include "switching/slide_show.h"

namespace {

using Calls = std::vector<std::string>;

const int kFadeInAlphas[] = {0,   16,  32,  48,  64,  80,  96,  112,
                             128, 144, 160, 176, 192, 208, 224, 240};
const int kFadeOutAlphas[] = {255, 239, 223, 207, 191, 175, 159, 143,
                              127, 111, 95,  79,  63,  47,  31,  15};

// `raised`: the curtain is put back on top, without activation, before every step.
Calls FadeSteps(const int (&alphas)[16], bool raised = false) {
    Calls steps;
    for (int alpha : alphas) {
        if (raised) steps.push_back("RaiseWithoutActivating(main)");
        steps.push_back("SetWindowAlpha(main," + std::to_string(alpha) + ")");
        steps.push_back("UpdateWindow(main)");
        steps.push_back("Sleep(30)");
    }
    return steps;
}

Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Calls kFadeInPreparation = {"SetWindowAlpha(main,0)", "ShowWindow(main,1)",
                                  "SetForegroundWindow(main)", "BringWindowToTop(main)"};

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        g_mainWindow = fake::MainWindow();
    }
};

TEST_F(ToggleTest, FadeInClimbsTo240AndFadeOutFallsTo15ThenHides) {
    FadeOverlay(true);
    EXPECT_EQ(fake::Actions(), Join({kFadeInPreparation, FadeSteps(kFadeInAlphas)}));
    EXPECT_TRUE(fake::At(fake::MainWindow()).visible);
    EXPECT_EQ(fake::Now(), 480u);

    fake::ClearCalls();
    FadeOverlay(false);
    EXPECT_EQ(fake::Actions(), Join({FadeSteps(kFadeOutAlphas), {"ShowWindow(main,0)"}}));
    EXPECT_FALSE(fake::At(fake::MainWindow()).visible);
    EXPECT_EQ(fake::Now(), 960u);
}

TEST_F(ToggleTest, HideCoversTheSlideShowFadesAndHandsTheForegroundToTheDesktop) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_EQ(fake::Actions(),
              Join({{"ShowWindow(frame,7)", "EnterPerMonitorDpiAwareness()",
                     "PlaceWindow(main,10,20,800,600)", "RestoreDpiAwareness(unaware)"},
                    kFadeInPreparation,
                    FadeSteps(kFadeInAlphas),
                    {"ShowWindow(show,0)", "SetForegroundWindow(desktop)"},
                    FadeSteps(kFadeOutAlphas),
                    {"ShowWindow(main,0)"}}));
    EXPECT_FALSE(fake::At(show).visible);
    EXPECT_TRUE(fake::At(frame).minimised);
    EXPECT_EQ(fake::Now(), 960u);
}

TEST_F(ToggleTest, ShowFadesAtTheLastPlacementAndForegroundsTheSlideShow) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
    ToggleSlideShow();  // hides, and places the curtain
    fake::ClearCalls();
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    // The slide show takes the foreground behind the curtain, which stays above it, top-most
    // slide show or not, through the whole fade-out.
    EXPECT_EQ(fake::Actions(), Join({kFadeInPreparation,
                                     FadeSteps(kFadeInAlphas),
                                     {"ShowWindow(show,5)", "SetForegroundWindow(show)"},
                                     FadeSteps(kFadeOutAlphas, true),
                                     {"ShowWindow(main,0)", "SetForegroundWindow(show)"}}));
    EXPECT_TRUE(fake::At(show).visible);
    RECT curtain = fake::At(fake::MainWindow()).rect;
    EXPECT_EQ(curtain.left, 10);
    EXPECT_EQ(curtain.bottom, 620);
}

TEST_F(ToggleTest, ShowBeforeAnyHideUsesTheInitialPlacement) {
    fake::AddWindow("show", L"screenClass", L"Deck", false);
    ToggleSlideShow();
    for (const std::string& call : fake::Actions()) EXPECT_NE(call.rfind("PlaceWindow", 0), 0u);
    RECT curtain = fake::At(fake::MainWindow()).rect;
    EXPECT_EQ(curtain.right - curtain.left, 640);
    EXPECT_EQ(curtain.bottom - curtain.top, 480);
}

TEST_F(ToggleTest, NoSlideShowMeansNoFadeNoPlacementAndNoMinimise) {
    fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    fake::AddWindow("pv", L"screenClass", L"Deck - Presenter View");
    ToggleSlideShow();
    EXPECT_TRUE(fake::Actions().empty());
    EXPECT_EQ(fake::Now(), 0u);
}

struct FrameCase {
    const char* frameClass;  // nullptr: no frame window
    const wchar_t* slideShowClass;
    bool minimised;
};

class FrameTest : public ToggleTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, FrameIsMinimisedOnlyBesideASlideShow) {
    const FrameCase& c = GetParam();
    HWND frame = nullptr;
    if (c.frameClass) {
        std::wstring frameClass(c.frameClass, c.frameClass + strlen(c.frameClass));
        frame = fake::AddWindow("frame", frameClass, L"Deck");
    }
    fake::AddWindow("show", c.slideShowClass, L"Deck");
    ToggleSlideShow();
    bool minimised = frame && fake::At(frame).minimised;
    EXPECT_EQ(minimised, c.minimised);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTest,
                         ::testing::Values(FrameCase{"PPTFrameClass", L"screenClass", true},
                                           FrameCase{"TfmMain.UnicodeClass", L"screenClass", true},
                                           FrameCase{"PPTFrameClass", L"TSlideShowDlg.UnicodeClass",
                                                     true},
                                           FrameCase{"PP12FrameClass", L"screenClass", false},
                                           FrameCase{"PPTFrameClass", L"NotASlideShow", false},
                                           FrameCase{nullptr, L"screenClass", false}));

TEST_F(ToggleTest, MinimisesOnEveryPressInBothDirections) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    fake::AddWindow("show", L"screenClass", L"Deck");
    ToggleSlideShow();
    fake::At(frame).minimised = false;
    ToggleSlideShow();
    EXPECT_TRUE(fake::At(frame).minimised);
}

TEST_F(ToggleTest, RectangleGoneLeavesTheCurtainWhereItWas) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::At(show).vanishBefore = "GetWindowRect";
    ToggleSlideShow();
    RECT curtain = fake::At(fake::MainWindow()).rect;
    EXPECT_EQ(curtain.left, 0);
    EXPECT_EQ(curtain.right, 640);
    // The switch still runs in full and ends with the curtain hidden.
    EXPECT_EQ(fake::Now(), 960u);
    EXPECT_FALSE(fake::At(fake::MainWindow()).visible);
}

TEST_F(ToggleTest, MinimisedSlideShowCountsAsShownAndIsHidden) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::At(show).minimised = true;
    ToggleSlideShow();
    EXPECT_FALSE(fake::At(show).visible);
}

TEST_F(ToggleTest, AProgramThatDoesNotAnswerIsAskedFirstAndLeftAsItIs) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", visible);
        fake::At(show).hung = true;
        fake::ClearCalls();
        DWORD before = fake::Now();
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotAnswering);
        // The question is the first thing asked of it, before the frame is minimised.
        const Calls& calls = fake::Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2], "AnswersWithin(show,500)");
        EXPECT_EQ(calls.back(), "IsWindow(show)");
        EXPECT_TRUE(fake::Actions().empty());
        EXPECT_FALSE(fake::At(frame).minimised);
        EXPECT_EQ(fake::At(show).visible, visible);
        EXPECT_EQ(fake::Now() - before, 500u) << "only the question's own wait";
        fake::At(show).exists = false;
    }
}

TEST_F(ToggleTest, AnAnsweringProgramIsAskedBeforeTheFrameIsMinimised) {
    fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    fake::AddWindow("show", L"screenClass", L"Deck");
    ToggleSlideShow();
    const Calls& calls = fake::Calls();
    auto probe = std::find(calls.begin(), calls.end(), "AnswersWithin(show,500)");
    auto minimise = std::find(calls.begin(), calls.end(), "ShowWindow(frame,7)");
    ASSERT_NE(probe, calls.end());
    EXPECT_LT(probe, minimise);
}

TEST_F(ToggleTest, ASlideShowThatGoesAwayWhileAskedIsNoSlideShow) {
    fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::At(show).vanishBefore = "AnswersWithin";
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::Actions().empty());
}

TEST_F(ToggleTest, AHideWithoutEffectKeepsTheForegroundFadesOutAndIsReported) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
    fake::At(show).refusesHide = true;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotHidden);
    EXPECT_EQ(fake::Actions(),
              Join({{"EnterPerMonitorDpiAwareness()", "PlaceWindow(main,10,20,800,600)",
                     "RestoreDpiAwareness(unaware)"},
                    kFadeInPreparation,
                    FadeSteps(kFadeInAlphas),
                    {"ShowWindow(show,0)"},
                    FadeSteps(kFadeOutAlphas),
                    {"ShowWindow(main,0)"}}));
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_FALSE(fake::At(fake::MainWindow()).visible);
}

TEST_F(ToggleTest, WithoutPerThreadDpiTheCurtainIsPlacedAsBefore) {
    fake::SetThreadDpiAvailable(false);
    fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
    ToggleSlideShow();
    const Calls actions = fake::Actions();
    EXPECT_EQ(Calls(actions.begin(), actions.begin() + 3),
              (Calls{"EnterPerMonitorDpiAwareness()", "PlaceWindow(main,10,20,800,600)",
                     "RestoreDpiAwareness(null)"}));
    EXPECT_EQ(fake::ThreadDpi(), "unaware");
}

TEST_F(ToggleTest, APdfDeckSwitchesLikeASlideShowAndNoFrameIsMinimisedForIt) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Other deck");
    HWND deck = fake::AddWindow("deck", L"SUMATRA_PDF_FRAME", L"deck.pdf - SumatraPDF", true,
                                RECT{0, 0, 1024, 768});
    fake::At(deck).style = 0x170B0000;
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_FALSE(fake::At(deck).visible);
    EXPECT_FALSE(fake::At(frame).minimised);
    RECT curtain = fake::At(fake::MainWindow()).rect;
    EXPECT_EQ(curtain.right, 1024);
    EXPECT_EQ(curtain.bottom, 768);
    // Found again while hidden, by its style: shown, and given the foreground.
    fake::ClearCalls();
    ToggleSlideShow();
    EXPECT_TRUE(fake::At(deck).visible);
    EXPECT_FALSE(fake::At(frame).minimised);
    EXPECT_EQ(fake::Actions().back(), "SetForegroundWindow(deck)");
}

TEST_F(ToggleTest, ExitShowsAHiddenSlideShowOnlyWithoutTouchingTheFrame) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
    ShowSlideShowIfHidden(FindSlideShowWindow());
    EXPECT_EQ(fake::Actions(), (Calls{"ShowWindow(show,5)", "SetForegroundWindow(show)"}));
    EXPECT_TRUE(fake::At(show).visible);

    fake::ClearCalls();
    ShowSlideShowIfHidden(FindSlideShowWindow());
    EXPECT_TRUE(fake::Actions().empty());
}

}  // namespace
