// A slide show left on a monitor that has gone, and the choice of the presenter's screen, on
// scripted monitors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/app_state.h"
#include "basic/basic.h"
#include "common/case_name.h"
#include "doubles/fake_desktop.h"
#include "switching/monitors.h"
#include "switching/slide_show.h"
#include "tray/notice_monitor.h"

namespace {

using Calls = std::vector<std::string>;

const fake::Monitor kLaptop = {RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true};
const fake::Monitor kProjectorRight = {RECT{1024, 0, 2304, 720}, RECT{1024, 0, 2304, 720}, false};
const RECT kOnProjectorRight = {1024, 0, 2304, 720};
const RECT kOnProjectorLeft = {-1280, 0, 0, 720};

// The move onto the laptop as a whole: in physical pixels, never activated.
const Calls kMovedOntoLaptop = {"EnterPerMonitorDpiAwareness()",
                                "MoveWindowWithoutActivating(show,0,0,1024,768)",
                                "RestoreDpiAwareness(unaware)"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool Moved(const Calls& actions) {
    for (const std::string& call : actions) {
        if (call.rfind("MoveWindowWithoutActivating", 0) == 0) return true;
    }
    return false;
}

class MonitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        g_mainWindow = fake::MainWindow();
    }
};

struct PlacementCase {
    const char* what;
    std::vector<fake::Monitor> monitors;
    RECT slideShow;
    bool minimised;
    bool moved;
    RECT after;
};

class PlacementTest : public MonitorsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, OnlyASlideShowOnNoMonitorIsMovedOntoTheNearestOne) {
    const PlacementCase& c = GetParam();
    fake::SetMonitors(c.monitors);
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false, c.slideShow);
    fake::At(show).minimised = c.minimised;
    EXPECT_EQ(BringOntoAMonitor(show), c.moved);
    EXPECT_EQ(Moved(fake::Actions()), c.moved);
    const RECT& rect = fake::At(show).rect;
    EXPECT_EQ(rect.left, c.after.left);
    EXPECT_EQ(rect.top, c.after.top);
    EXPECT_EQ(rect.right, c.after.right);
    EXPECT_EQ(rect.bottom, c.after.bottom);
    EXPECT_FALSE(fake::At(show).visible) << "moved, not shown";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlacementCase{"on the projector",
                                    {kLaptop, kProjectorRight},
                                    kOnProjectorRight,
                                    false,
                                    false,
                                    kOnProjectorRight},
                      PlacementCase{"mostly off every monitor, a corner on the laptop",
                                    {kLaptop},
                                    RECT{1000, 700, 2280, 1420},
                                    false,
                                    false,
                                    RECT{1000, 700, 2280, 1420}},
                      PlacementCase{"the projector on the right unplugged",
                                    {kLaptop},
                                    kOnProjectorRight,
                                    false,
                                    true,
                                    RECT{0, 0, 1024, 768}},
                      PlacementCase{"the projector on the left unplugged",
                                    {kLaptop},
                                    kOnProjectorLeft,
                                    false,
                                    true,
                                    RECT{0, 0, 1024, 768}},
                      PlacementCase{"beyond the projector: the projector is nearer",
                                    {kLaptop, kProjectorRight},
                                    RECT{2400, 0, 3680, 720},
                                    false,
                                    true,
                                    RECT{1024, 0, 2304, 720}},
                      PlacementCase{"below the laptop, the projector unplugged",
                                    {kLaptop},
                                    RECT{0, 900, 1024, 1668},
                                    false,
                                    true,
                                    RECT{0, 0, 1024, 768}},
                      PlacementCase{"minimised: its place is the system's",
                                    {kLaptop},
                                    kOnProjectorRight,
                                    true,
                                    false,
                                    kOnProjectorRight}),
    testing_windows::CaseName<PlacementCase>);

TEST_F(MonitorsTest, AWindowGoneBeforeItsRectangleIsReadIsNotMoved) {
    fake::SetMonitors({kLaptop});
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false, kOnProjectorRight);
    fake::At(show).vanishBefore = "GetWindowRect";
    EXPECT_FALSE(BringOntoAMonitor(show));
    EXPECT_TRUE(fake::Actions().empty());
}

// Every road by which a hidden slide show comes back: the full edition's press (the curtain is
// then placed on the slide show's new place before the fade), Basic's press and the exit of
// either.
TEST_F(MonitorsTest, EachShowFirstBringsTheSlideShowOntoAMonitor) {
    fake::SetMonitors({kLaptop});
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false, kOnProjectorRight);
    ToggleSlideShow();
    Calls actions = fake::Actions();
    ASSERT_GE(actions.size(), 10u);
    EXPECT_EQ(Calls(actions.begin(), actions.begin() + 7),
              Join({{"RaiseTimerResolution()"},
                    kMovedOntoLaptop,
                    {"EnterPerMonitorDpiAwareness()", "PlaceWindow(main,0,0,1024,768)",
                     "RestoreDpiAwareness(unaware)"}}));
    EXPECT_EQ(actions[7], "SetWindowAlpha(main,0)") << "the fade comes after the move";
    EXPECT_TRUE(fake::At(show).visible);

    for (const char* road : {"Basic's press", "exit"}) {
        SCOPED_TRACE(road);
        fake::At(show).visible = false;
        fake::At(show).rect = kOnProjectorRight;
        fake::ClearCalls();
        if (road[0] == 'B') {
            basic::ToggleSlideShow();
        } else {
            ShowSlideShowIfHidden(show);
        }
        // Both ask without waiting; the slide show's program shows it at Veilcast's first pause,
        // and only then does it get the foreground.
        EXPECT_EQ(fake::Actions(),
                  Join({kMovedOntoLaptop,
                        {"ShowWindowAsync(show,8)", "Sleep(5)", "SetForegroundWindow(show)"}}));
    }
}

TEST_F(MonitorsTest, AHideLeavesTheSlideShowWhereItIs) {
    fake::SetMonitors({kLaptop});
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, kOnProjectorRight);
    ToggleSlideShow();
    EXPECT_FALSE(fake::At(show).visible);
    EXPECT_FALSE(Moved(fake::Actions()));
    fake::At(show).visible = true;
    fake::ClearCalls();
    basic::ToggleSlideShow();
    EXPECT_FALSE(fake::At(show).visible);
    EXPECT_FALSE(Moved(fake::Actions()));
}

TEST_F(MonitorsTest, ASlideShowOnAMonitorIsShownWithoutAMove) {
    fake::SetMonitors({kLaptop, kProjectorRight});
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", false, kOnProjectorRight);
    ToggleSlideShow();
    ShowSlideShowIfHidden(show);
    fake::At(show).visible = false;
    basic::ToggleSlideShow();
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_FALSE(Moved(fake::Actions()));
}

// --- A monitor that changed its mode while the slide show was hidden --------------------------

const fake::Monitor kProjector1024 = {RECT{1024, 0, 2048, 768}, RECT{1024, 0, 2048, 768}, false};
const fake::Monitor kLaptop800 = {RECT{0, 0, 800, 600}, RECT{0, 0, 800, 560}, true};
const fake::Monitor kProjectorLower = {RECT{1024, 100, 2304, 820}, RECT{1024, 100, 2304, 820},
                                       false};

struct FitCase {
    const char* what;
    RECT slideShow;  // when hidden, and still when shown
    std::vector<fake::Monitor> monitorsAtShow;
    bool moved;
    RECT after;
};

class FitTest : public MonitorsTest, public ::testing::WithParamInterface<FitCase> {};

// Hidden by the press on a laptop and a 1280 x 720 projector; the monitors change; the next
// press shows it.
TEST_P(FitTest, OnlyASlideShowThatCoveredAMonitorIsFittedToItsNewMode) {
    const FitCase& c = GetParam();
    fake::SetMonitors({kLaptop, kProjectorRight});
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, c.slideShow);
    ASSERT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    ASSERT_FALSE(fake::At(show).visible);
    fake::SetMonitors(c.monitorsAtShow);
    fake::ClearCalls();
    ASSERT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_EQ(Moved(fake::Actions()), c.moved);
    const RECT& rect = fake::At(show).rect;
    EXPECT_EQ(rect.left, c.after.left);
    EXPECT_EQ(rect.top, c.after.top);
    EXPECT_EQ(rect.right, c.after.right);
    EXPECT_EQ(rect.bottom, c.after.bottom);
    // The curtain fades in over the slide show where it now is.
    char placed[80];
    snprintf(placed, sizeof(placed), "PlaceWindow(main,%ld,%ld,%ld,%ld)", c.after.left, c.after.top,
             c.after.right - c.after.left, c.after.bottom - c.after.top);
    Calls actions = fake::Actions();
    EXPECT_NE(std::find(actions.begin(), actions.end(), placed), actions.end()) << placed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(FitCase{"the projector from 1280x720 to 1024x768",
                              kOnProjectorRight,
                              {kLaptop, kProjector1024},
                              true,
                              RECT{1024, 0, 2048, 768}},
                      FitCase{"the laptop from 1024x768 to 800x600",
                              RECT{0, 0, 1024, 768},
                              {kLaptop800, kProjectorRight},
                              true,
                              RECT{0, 0, 800, 600}},
                      FitCase{"the projector unchanged",
                              kOnProjectorRight,
                              {kLaptop, kProjectorRight},
                              false,
                              kOnProjectorRight},
                      FitCase{"a window that covered no monitor",
                              RECT{1100, 50, 2000, 650},
                              {kLaptop, kProjector1024},
                              false,
                              RECT{1100, 50, 2000, 650}},
                      FitCase{"a window across both monitors",
                              RECT{512, 0, 1792, 720},
                              {kLaptop, kProjector1024},
                              false,
                              RECT{512, 0, 1792, 720}},
                      FitCase{"the projector moved: another place is another monitor",
                              kOnProjectorRight,
                              {kLaptop, kProjectorLower},
                              false,
                              kOnProjectorRight},
                      FitCase{"the projector unplugged: onto the laptop",
                              kOnProjectorRight,
                              {kLaptop},
                              true,
                              RECT{0, 0, 1024, 768}}),
    testing_windows::CaseName<FitCase>);

// The fit never waits on the program. One that answers is asked first and given a moment to
// carry the move out, so that the curtain is placed on the new rectangle; one that does not
// answer (or stops just after) gets the move left with it, and carries it out when it wakes,
// before the show that follows.
// The projector is known by its device name and size: arranged anew while the slide show was
// hidden, it gets the slide show back at the same place on it; gone, or another monitor now,
// the other rules hold.
struct RearrangedCase {
    const char* what;
    RECT slideShow;  // when hidden, on the projector on the laptop's right
    std::vector<fake::Monitor> monitorsAtShow;
    RECT after;
};

class RearrangedTest : public MonitorsTest, public ::testing::WithParamInterface<RearrangedCase> {};

TEST_P(RearrangedTest, AHiddenSlideShowGoesBackToItsMonitorWhereverItNowStands) {
    const RearrangedCase& c = GetParam();
    const fake::Monitor laptop = {RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true, L"LAPTOP"};
    const fake::Monitor projector = {RECT{1024, 0, 2304, 720}, RECT{1024, 0, 2304, 720}, false,
                                     L"PROJECTOR"};
    fake::SetMonitors({laptop, projector});
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, c.slideShow);
    ASSERT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    ASSERT_FALSE(fake::At(show).visible);
    fake::SetMonitors(c.monitorsAtShow);
    ASSERT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(show).visible);
    const RECT& rect = fake::At(show).rect;
    EXPECT_EQ(rect.left, c.after.left);
    EXPECT_EQ(rect.top, c.after.top);
    EXPECT_EQ(rect.right, c.after.right);
    EXPECT_EQ(rect.bottom, c.after.bottom);
}

const fake::Monitor kLaptopOnTheRight = {RECT{1280, 0, 2304, 768}, RECT{1280, 0, 2304, 728}, true,
                                         L"LAPTOP"};
INSTANTIATE_TEST_SUITE_P(
    Cases, RearrangedTest,
    ::testing::Values(
        RearrangedCase{"the projector now on the laptop's left, primary",
                       kOnProjectorRight,
                       {kLaptopOnTheRight,
                        {RECT{0, 0, 1280, 720}, RECT{0, 0, 1280, 720}, false, L"PROJECTOR"}},
                       RECT{0, 0, 1280, 720}},
        RearrangedCase{"part of the projector, which now stands left of the laptop",
                       RECT{1100, 50, 1900, 650},
                       {{RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true, L"LAPTOP"},
                        {RECT{-1280, 0, 0, 720}, RECT{-1280, 0, 0, 720}, false, L"PROJECTOR"}},
                       RECT{-1204, 50, -404, 650}},
        RearrangedCase{"the projector gone: onto the laptop",
                       kOnProjectorRight,
                       {{RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true, L"LAPTOP"}},
                       RECT{0, 0, 1024, 768}},
        RearrangedCase{"another size under the projector's name, on the left: onto the laptop",
                       kOnProjectorRight,
                       {{RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true, L"LAPTOP"},
                        {RECT{-1920, 0, 0, 1080}, RECT{-1920, 0, 0, 1080}, false, L"PROJECTOR"}},
                       RECT{0, 0, 1024, 768}}),
    testing_windows::CaseName<RearrangedCase>);

TEST_F(MonitorsTest, TheFitIsAskedAfterTheQuestionAndWaitsOnNobody) {
    const struct {
        const char* what;
        bool hung;
        const char* hangsBefore;
        DWORD waitedMs;  // the question's timeout, or the look for the new rectangle
    } programs[] = {{"busy", true, "", 100},
                    {"busy after its answer", false, "MoveWindowWithoutActivating", 500},
                    {"answering", false, "", 0}};
    for (const auto& program : programs) {
        SCOPED_TRACE(program.what);
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        fake::SetMonitors({kLaptop, kProjectorRight});
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, kOnProjectorRight);
        ToggleSlideShow();
        fake::SetMonitors({kLaptop, kProjector1024});
        fake::At(show).hung = program.hung;
        fake::At(show).hangsBefore = program.hangsBefore;
        bool answering = !program.hung && !*program.hangsBefore;
        fake::ClearCalls();
        DWORD before = fake::Now();
        EXPECT_TRUE(BringOntoAMonitor(show));
        const Calls& calls = fake::Calls();
        auto asked = std::find(calls.begin(), calls.end(), "AnswersWithin(show,100)");
        auto move = std::find(calls.begin(), calls.end(),
                              "MoveWindowWithoutActivating(show,1024,0,1024,768)");
        ASSERT_NE(move, calls.end());
        EXPECT_LT(asked, move) << "asked first";
        EXPECT_EQ(fake::Now() - before, program.waitedMs);
        EXPECT_EQ(fake::At(show).rect.right, answering ? 2048 : kOnProjectorRight.right);
        fake::Answer(show);
        EXPECT_EQ(fake::At(show).rect.right, 2048) << "moved once it answers";
        EXPECT_FALSE(fake::At(show).visible) << "moved, not shown";
    }
}

// Basic's press and the exit of either edition fit it the same way.
TEST_F(MonitorsTest, EveryRoadBackFitsTheSlideShow) {
    for (const char* road : {"Basic's press", "exit"}) {
        SCOPED_TRACE(road);
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        fake::SetMonitors({kLaptop, kProjectorRight});
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, kOnProjectorRight);
        basic::ToggleSlideShow();
        ASSERT_FALSE(fake::At(show).visible);
        fake::SetMonitors({kLaptop, kProjector1024});
        fake::ClearCalls();
        if (road[0] == 'B') {
            basic::ToggleSlideShow();
        } else {
            ShowSlideShowIfHidden(show);
        }
        EXPECT_TRUE(fake::At(show).visible);
        EXPECT_EQ(fake::At(show).rect.right, 2048);
        EXPECT_EQ(fake::At(show).rect.bottom, 768);
    }
}

// --- The presenter's screen -----------------------------------------------------------------

const HMONITOR kSlideShowMonitor = reinterpret_cast<HMONITOR>(0x51);

struct ChoiceCase {
    const char* what;
    // Per monitor in the system's order: 'P' primary, 'p' primary holding the slide show, 'o'
    // another, 's' another holding the slide show.
    const char* monitors;
    bool slideShow;
    size_t chosen;
};

TEST(NoticeMonitorTest, ThePresentersScreenIsOneWithoutTheSlideShowThePrimaryFirst) {
    const ChoiceCase cases[] = {
        {"laptop primary, slide show on the projector", "Ps", true, 0},
        {"projector listed first", "sP", true, 1},
        {"slide show on the primary: the other screen", "po", true, 1},
        {"three screens, slide show on the primary: the first other", "pos", true, 1},
        {"three screens, slide show on the second", "osP", true, 2},
        {"three screens, no primary free: the first other", "pso", true, 2},
        {"one monitor: the slide show's own", "p", true, 0},
        {"one monitor that is not primary", "s", true, 0},
        {"no slide show: the primary", "oP", false, 1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NoticeMonitor> monitors;
        for (const char* m = c.monitors; *m; ++m) {
            bool holdsSlideShow = *m == 'p' || *m == 's';
            HMONITOR handle = holdsSlideShow ? kSlideShowMonitor
                                             : reinterpret_cast<HMONITOR>(0x100 + monitors.size());
            monitors.push_back({handle, RECT{}, *m == 'P' || *m == 'p'});
        }
        EXPECT_EQ(ChooseNoticeMonitor(monitors.data(), monitors.size(),
                                      c.slideShow ? kSlideShowMonitor : nullptr),
                  c.chosen);
    }
}

TEST(NoticeMonitorTest, TheNoticeSitsAtTheBottomRightOfTheWorkArea) {
    POINT corner = NoticeCorner(RECT{-1280, 0, 0, 680}, SIZE{300, 90}, 12);
    EXPECT_EQ(corner.x, -1280 + 1280 - 12 - 300);
    EXPECT_EQ(corner.y, 680 - 12 - 90);
}

}  // namespace
