// The order of the full edition's switch and the shape of its fade, on the scripted desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "common/case_name.h"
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
// The curtain placed on {10, 20, 810, 620} in physical pixels.
const Calls kPlacement = {"EnterPerMonitorDpiAwareness()", "PlaceWindow(main,10,20,800,600)",
                          "RestoreDpiAwareness(unaware)"};

// The actions without the short waits for a deadline.
Calls ActionsWithoutWaits() {
    Calls actions;
    for (const std::string& call : fake::Actions()) {
        if (call != "Sleep(5)") actions.push_back(call);
    }
    return actions;
}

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
    EXPECT_EQ(fake::Actions(),
              Join({FadeSteps(kFadeOutAlphas), {"HideWithoutActivatingAnother(main)"}}));
    EXPECT_FALSE(fake::At(fake::MainWindow()).visible);
    EXPECT_EQ(fake::Now(), 960u);
}

TEST_F(ToggleTest, HideCoversTheSlideShowFadesAndHandsTheKeyboardToTheShellsDesktop) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
    HWND shell = fake::AddShellWindow();
    fake::SetForeground(show);
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_EQ(fake::Foreground(), shell);
    EXPECT_EQ(ActionsWithoutWaits(),
              Join({{"ShowWindowAsync(frame,7)", "RaiseTimerResolution()"},
                    kPlacement,
                    kFadeInPreparation,
                    FadeSteps(kFadeInAlphas),
                    {"ShowWindowAsync(show,0)", "SetForegroundWindow(progman)"},
                    FadeSteps(kFadeOutAlphas),
                    {"HideWithoutActivatingAnother(main)", "RestoreTimerResolution()"}}));
    EXPECT_FALSE(fake::At(show).visible);
    EXPECT_TRUE(fake::At(frame).minimised);
    // The two fades, and the first short wait, in which the slide show's program hid it.
    EXPECT_EQ(fake::Now(), 965u);
}

// Whatever came before (a hide, a restart of Veilcast, another slide show), the curtain is put
// over the slide show before it fades in.
TEST_F(ToggleTest, ShowPlacesTheCurtainOverTheSlideShowAndForegroundsIt) {
    for (bool hiddenFirst : {true, false}) {
        SCOPED_TRACE(hiddenFirst ? "after a hide" : "with no hide before");
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
        if (hiddenFirst) {
            ToggleSlideShow();
        } else {
            fake::At(show).visible = false;
        }
        fake::ClearCalls();
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
        // The slide show takes the foreground behind the curtain, which stays above it, top-most
        // slide show or not, through the whole fade-out.
        EXPECT_EQ(ActionsWithoutWaits(),
                  Join({{"RaiseTimerResolution()"},
                        kPlacement,
                        kFadeInPreparation,
                        FadeSteps(kFadeInAlphas),
                        {"ShowWindowAsync(show,8)", "SetForegroundWindow(show)"},
                        FadeSteps(kFadeOutAlphas, true),
                        {"HideWithoutActivatingAnother(main)", "SetForegroundWindow(show)",
                         "RestoreTimerResolution()"}}));
        EXPECT_TRUE(fake::At(show).visible);
    }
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
    DWORD frameProcess;  // the slide show's is 1000
    bool frameVisible;
    bool minimised;
};

class FrameTest : public ToggleTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, OnlyTheSlideShowProgramsVisibleFramesAreMinimised) {
    const FrameCase& c = GetParam();
    HWND frame = nullptr;
    if (c.frameClass) {
        std::wstring frameClass(c.frameClass, c.frameClass + strlen(c.frameClass));
        frame = fake::AddWindow("frame", frameClass, L"Deck", c.frameVisible);
        fake::At(frame).processId = c.frameProcess;
    }
    fake::AddWindow("show", c.slideShowClass, L"Deck");
    ToggleSlideShow();
    bool minimised = frame && fake::At(frame).minimised;
    EXPECT_EQ(minimised, c.minimised);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTest,
    ::testing::Values(FrameCase{"PPTFrameClass", L"screenClass", 1000, true, true},
                      FrameCase{"TfmMain.UnicodeClass", L"screenClass", 1000, true, true},
                      FrameCase{"PPTFrameClass", L"TSlideShowDlg.UnicodeClass", 1000, true, true},
                      FrameCase{"PP12FrameClass", L"screenClass", 1000, true, false},
                      FrameCase{"PPTFrameClass", L"NotASlideShow", 1000, true, false},
                      FrameCase{nullptr, L"screenClass", 1000, true, false},
                      // another program's deck, and a frame that is not on screen
                      FrameCase{"PPTFrameClass", L"screenClass", 7, true, false},
                      FrameCase{"PPTFrameClass", L"screenClass", 1000, false, false}));

// Two decks open: every frame of the slide show's program goes, of both classes, the first
// listed or not; a frame of another program stays.
TEST_F(ToggleTest, EveryFrameOfTheSlideShowsProgramIsMinimisedOnHideAndShow) {
    HWND other = fake::AddWindow("other", L"PPTFrameClass", L"Someone else's deck");
    fake::At(other).processId = 7;
    HWND talk = fake::AddWindow("talk", L"PPTFrameClass", L"Talk");
    HWND backup = fake::AddWindow("backup", L"TfmMain.UnicodeClass", L"Backup");
    HWND show = fake::AddWindow("show", L"screenClass", L"Talk");
    for (int press = 0; press < 2; ++press) {
        fake::At(talk).minimised = fake::At(backup).minimised = false;
        ToggleSlideShow();
        EXPECT_TRUE(fake::At(talk).minimised);
        EXPECT_TRUE(fake::At(backup).minimised);
        EXPECT_FALSE(fake::At(other).minimised);
        EXPECT_EQ(fake::At(show).visible, press == 1);
    }
}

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

// A slide show the presenter minimised (Win + D, say) is brought back, at its full size, under
// a curtain over its restored rectangle.
TEST_F(ToggleTest, AMinimisedSlideShowIsRestoredUnderTheCurtain) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "minimised" : "minimised and hidden");
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        HWND show =
            fake::AddWindow("show", L"screenClass", L"Deck", visible, RECT{10, 20, 810, 620});
        fake::At(show).minimised = true;
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
        Calls actions = fake::Actions();
        EXPECT_EQ(Calls(actions.begin() + 1, actions.begin() + 4), kPlacement);
        EXPECT_NE(std::find(actions.begin(), actions.end(), "ShowWindowAsync(show,4)"),
                  actions.end());
        EXPECT_TRUE(fake::At(show).visible);
        EXPECT_FALSE(fake::At(show).minimised);
        EXPECT_EQ(actions[actions.size() - 2], "SetForegroundWindow(show)");
        // Then it is on screen: the next press hides it.
        ToggleSlideShow();
        EXPECT_FALSE(fake::At(show).visible);
    }
}

TEST_F(ToggleTest, ExitRestoresAMinimisedHiddenSlideShow) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
    fake::At(show).minimised = true;
    ShowSlideShowIfHidden(FindSlideShowWindow());
    EXPECT_EQ(ActionsWithoutWaits(),
              (Calls{"ShowWindowAsync(show,4)", "SetForegroundWindow(show)"}));
    EXPECT_FALSE(fake::At(show).minimised);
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
    fake::SetForeground(show);
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotHidden);
    // The keyboard goes back to the slide show, which is still there.
    EXPECT_EQ(ActionsWithoutWaits(),
              Join({{"RaiseTimerResolution()"},
                    kPlacement,
                    kFadeInPreparation,
                    FadeSteps(kFadeInAlphas),
                    {"ShowWindowAsync(show,0)"},
                    FadeSteps(kFadeOutAlphas),
                    {"HideWithoutActivatingAnother(main)", "SetForegroundWindow(show)",
                     "RestoreTimerResolution()"}}));
    // Its program still answers after the deadline: it refused.
    const Calls& calls = fake::Calls();
    auto hide = std::find(calls.begin(), calls.end(), "ShowWindowAsync(show,0)");
    EXPECT_NE(std::find(hide, calls.end(), "AnswersWithin(show,100)"), calls.end());
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_FALSE(fake::At(fake::MainWindow()).visible);
}

// The program goes busy after it answered the first question: nothing waits on it. The hide
// (or show) goes out without waiting; by the deadline, 500 ms after it, the slide show has not
// changed, so the curtain fades out at once and the opposite command follows, so that the slide
// show ends as it was once the program wakes.
TEST_F(ToggleTest, AProgramThatGoesBusyInTheSwitchIsNotWaitedFor) {
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "hide" : "show");
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", visible);
        fake::At(show).hangsBefore = "ShowWindowAsync";
        HWND keyboard = visible ? show : fake::Desktop();
        fake::SetForeground(keyboard);
        fake::ClearCalls();
        DWORD before = fake::Now();
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::NotAnswering);
        const int command = visible ? SW_HIDE : SW_SHOWNA;
        const int undo = visible ? SW_SHOWNA : SW_HIDE;
        Calls actions = ActionsWithoutWaits();
        auto sent = std::find(actions.begin(), actions.end(),
                              "ShowWindowAsync(show," + std::to_string(command) + ")");
        ASSERT_NE(sent, actions.end());
        EXPECT_EQ(Calls(sent + 1, actions.end()),
                  Join({{"ShowWindowAsync(show," + std::to_string(undo) + ")"},
                        FadeSteps(kFadeOutAlphas),
                        visible ? Calls{"HideWithoutActivatingAnother(main)",
                                        "SetForegroundWindow(show)", "RestoreTimerResolution()"}
                                : Calls{"HideWithoutActivatingAnother(main)",
                                        "RestoreTimerResolution()"}}));
        // The fade-in, the deadline, the last question, the fade-out.
        EXPECT_EQ(fake::Now() - before, 480u + 500u + 100u + 480u);
        EXPECT_EQ(fake::At(show).visible, visible);
        fake::Answer(show);
        EXPECT_EQ(fake::At(show).visible, visible) << "the slide show must end as it was";
        fake::At(show).exists = false;
        fake::At(frame).minimised = false;
    }
}

// A program that was only slow carries out the hide while it is asked again after the
// deadline: the slide show is hidden, so the switch went as usual.
TEST_F(ToggleTest, AHideThatLandsJustAfterTheDeadlineIsASwitchAfterAll) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    fake::At(show).hangsBefore = "ShowWindowAsync";
    fake::WhenCalled("AnswersWithin(show,100)", [show] { fake::Answer(show); });
    fake::AddShellWindow();
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_FALSE(fake::At(show).visible);
    Calls actions = ActionsWithoutWaits();
    EXPECT_NE(std::find(actions.begin(), actions.end(), "SetForegroundWindow(progman)"),
              actions.end());
    EXPECT_EQ(std::find(actions.begin(), actions.end(), "ShowWindowAsync(show,8)"), actions.end())
        << "a hidden slide show was shown again";
}

// A slide show closed while the switch waits for it is no failure to tell.
TEST_F(ToggleTest, ASlideShowClosedDuringTheSwitchEndsItQuietly) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "hide" : "show");
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", visible);
        fake::At(show).vanishBefore = "ShowWindowAsync";
        fake::ClearCalls();
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
        const Calls& calls = fake::Calls();
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "AnswersWithin(show,100)"), calls.end());
        EXPECT_FALSE(fake::At(fake::MainWindow()).visible) << "the curtain stays";
    }
}

// The fade keeps its clock when the system's timer is coarse: each step ends at its fixed
// time, so a late wake-up is not added to the next step.
TEST_F(ToggleTest, AFadeLastsItsNominalTimeOnACoarseTimer) {
    fake::SetSleepTick(15.625);
    for (bool fadeIn : {true, false}) {
        DWORD start = fake::Now();
        FadeOverlay(fadeIn);
        DWORD took = fake::Now() - start;
        EXPECT_GE(took, 480u);
        EXPECT_LE(took, 480u + 16u) << "more than one tick late";
    }
}

TEST_F(ToggleTest, WithoutPerThreadDpiTheCurtainIsPlacedAsBefore) {
    fake::SetThreadDpiAvailable(false);
    fake::AddWindow("show", L"screenClass", L"Deck", true, RECT{10, 20, 810, 620});
    ToggleSlideShow();
    const Calls actions = fake::Actions();
    EXPECT_EQ(Calls(actions.begin() + 1, actions.begin() + 4),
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
    Calls actions = fake::Actions();
    EXPECT_EQ(actions[actions.size() - 2], "SetForegroundWindow(deck)");
}

TEST_F(ToggleTest, ExitShowsAHiddenSlideShowOnlyWithoutTouchingTheFrame) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false);
    ShowSlideShowIfHidden(FindSlideShowWindow());
    // Its program shows it at Veilcast's first pause, and only then does it get the foreground.
    EXPECT_EQ(fake::Actions(),
              (Calls{"ShowWindowAsync(show,8)", "Sleep(5)", "SetForegroundWindow(show)"}));
    EXPECT_TRUE(fake::At(show).visible);

    fake::ClearCalls();
    ShowSlideShowIfHidden(FindSlideShowWindow());
    EXPECT_TRUE(fake::Actions().empty());
}

// The remote's "next slide" while the curtain holds the keyboard: after a show press it follows
// the slide show once that has the foreground, once and in order; after a hide press it reaches
// nobody. The hotkey's own releases, whose presses came before the curtain, are never handed on.
TEST_F(ToggleTest, KeysTypedToTheCurtainFollowAShowAndAreDroppedAfterAHide) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    for (bool showing : {false, true}) {
        SCOPED_TRACE(showing ? "show" : "hide");
        fake::WhenCalled("Sleep(30)", [] {
            fake::TypeKey(WM_KEYUP, 'H');  // the hotkey's key, let go
            fake::TypeKey(WM_KEYDOWN, VK_NEXT);
            fake::TypeKey(WM_KEYUP, VK_NEXT);
            fake::TypeKey(WM_KEYDOWN, VK_RIGHT);
            fake::TypeKey(WM_KEYUP, VK_RIGHT);
        });
        fake::SetForeground(fake::Desktop());
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
        EXPECT_EQ(fake::At(show).visible, showing);
        std::vector<std::string> expected;
        if (showing) expected = {"256,34", "257,34", "256,39", "257,39"};
        EXPECT_EQ(fake::At(show).keys, expected);
        EXPECT_TRUE(fake::At(fake::Desktop()).keys.empty());
        EXPECT_EQ(fake::KeysWaitingForVeilcast(), 0u);
        if (showing) {
            const Calls& calls = fake::Calls();
            auto foreground = std::find(calls.begin(), calls.end(), "SetForegroundWindow(show)");
            auto first = std::find(calls.begin(), calls.end(), "PostKey(show,256,34)");
            EXPECT_LT(foreground, first) << "handed on before the slide show had the keyboard";
        }
    }
}

// A program with more rights than Veilcast ignores its hide: the press tells so at once, with no
// fade, no question and no frame minimised. The same rights switch as always; a show is asked as
// always, since the presenter wants the slides back and only its program can refuse.
struct RightsCase {
    const char* what;
    bool moreRights;
    bool processRefused;
    bool shown;
    SwitchOutcome outcome;
    bool switched;  // the hide or show was asked
};

class RightsTest : public ToggleTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(RightsTest, AHideThatCannotWorkIsToldAtOnce) {
    const RightsCase& c = GetParam();
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", c.shown, RECT{10, 20, 810, 620});
    fake::At(show).moreRights = c.moreRights;
    fake::At(show).processRefused = c.processRefused;
    fake::At(frame).moreRights = c.moreRights;
    HWND switched = nullptr;
    EXPECT_EQ(ToggleSlideShow(&switched), c.outcome);
    EXPECT_EQ(switched, show) << "the notice is placed by it";
    const std::string asked = c.shown ? "ShowWindowAsync(show,0)" : "ShowWindowAsync(show,8)";
    Calls actions = fake::Actions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), asked), c.switched ? 1 : 0);
    if (!c.switched) {
        EXPECT_TRUE(actions.empty()) << "no curtain, no frame minimised";
        EXPECT_EQ(fake::Now(), 0u) << "nothing waited for";
        EXPECT_TRUE(fake::At(show).visible);
        EXPECT_FALSE(fake::At(frame).minimised);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RightsTest,
    ::testing::Values(
        RightsCase{"same rights: hidden", false, false, true, SwitchOutcome::Done, true},
        RightsCase{"same rights: shown", false, false, false, SwitchOutcome::Done, true},
        RightsCase{"elevated: not hidden", true, false, true, SwitchOutcome::NotHidden, false},
        RightsCase{"process refused: not hidden", false, true, true, SwitchOutcome::NotHidden,
                   false},
        RightsCase{"elevated and hidden: the show is asked", true, false, false,
                   SwitchOutcome::Done, true}),
    testing_windows::CaseName<RightsCase>);

}  // namespace
