// Which window the full edition takes as the slide show.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "common/case_name.h"
#include "basic/basic.h"
#include "doubles/fake_desktop.h"
#include "switching/slide_show.h"
#include "switching/switch_target.h"

namespace {

using testing_windows::CaseName;

struct Listed {
    const char* name;
    std::wstring className;
    std::wstring title;
    const char* vanishBefore;
    DWORD style = 0;
    bool visible = true;
    bool cloaked = false;  // on another virtual desktop
};

const std::wstring kViewer = L"SUMATRA_PDF_FRAME";
// As measured with the real viewer: presentation mode, and its ordinary window.
constexpr DWORD kPresentationStyle = 0x170B0000;
constexpr DWORD kOrdinaryStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;

struct FinderCase {
    const char* what;
    std::vector<Listed> windows;
    const char* expected;  // "null" for no window
};

const std::wstring kPresenterView = L"Presenter View";

std::string FoundName(HWND found) {
    if (!found) return "null";
    return fake::At(found).name;
}

class FinderTest : public ::testing::TestWithParam<FinderCase> {};

TEST_P(FinderTest, TakesTheExpectedWindow) {
    fake::Reset();
    g_mainWindow = fake::MainWindow();
    for (const Listed& listed : GetParam().windows) {
        HWND window = fake::AddWindow(listed.name, listed.className, listed.title, listed.visible);
        fake::At(window).vanishBefore = listed.vanishBefore;
        fake::At(window).style = listed.style;
        fake::At(window).cloaked = listed.cloaked;
    }
    HWND found = FindSlideShowWindow();
    // A window that went away is never handed out.
    EXPECT_EQ(FoundName(found), GetParam().expected);
}

const FinderCase kFinderCases[] = {
    {"presenter view exact", {{"pv", L"screenClass", L"Presenter View", ""}}, "null"},
    {"presenter view skipped for the show",
     {{"pv", L"screenClass", L"Deck - Presenter View", ""}, {"show", L"screenClass", L"Deck", ""}},
     "show"},
    {"other letter case is taken",
     {{"show", L"screenClass", L"Deck - presenter view", ""}},
     "show"},
    {"followed by text is taken", {{"show", L"screenClass", L"Presenter View (2)", ""}}, "show"},
    {"short title", {{"show", L"screenClass", L"View", ""}}, "show"},
    {"empty title", {{"show", L"screenClass", L"", ""}}, "show"},
    {"suffix beyond the 399-unit cut is not seen",
     {{"show", L"screenClass", std::wstring(390, L'x') + kPresenterView, ""}},
     "show"},
    {"suffix ending at unit 399 is seen",
     {{"pv", L"screenClass", std::wstring(385, L'x') + kPresenterView, ""}},
     "null"},
    {"class in other letter case", {{"other", L"screenclass", L"Deck", ""}}, "null"},
    {"first of several",
     {{"first", L"screenClass", L"A", ""}, {"second", L"screenClass", L"B", ""}},
     "first"},
    {"fallback class used", {{"dlg", L"TSlideShowDlg.UnicodeClass", L"Show", ""}}, "dlg"},
    {"fallback ignored beside a screenClass show",
     {{"dlg", L"TSlideShowDlg.UnicodeClass", L"Show", ""}, {"show", L"screenClass", L"Deck", ""}},
     "show"},
    {"fallback after a presenter view",
     {{"pv", L"screenClass", L"Presenter View", ""},
      {"dlg", L"TSlideShowDlg.UnicodeClass", L"", ""}},
     "dlg"},
    {"unreadable class is skipped",
     {{"gone", L"screenClass", L"A", "ReadClassName"}, {"show", L"screenClass", L"B", ""}},
     "show"},
    {"match gone before the test falls back",
     {{"gone", L"screenClass", L"A", "IsWindow"}, {"dlg", L"TSlideShowDlg.UnicodeClass", L"", ""}},
     "dlg"},
    {"unreadable title, then gone", {{"gone", L"screenClass", L"A", "ReadWindowTitle"}}, "null"},
    {"nothing at all", {}, "null"},
    {"PDF deck in presentation mode",
     {{"deck", kViewer, L"deck.pdf - SumatraPDF", "", kPresentationStyle}},
     "deck"},
    {"hidden PDF deck",
     {{"deck", kViewer, L"deck.pdf - SumatraPDF", "", kPresentationStyle, false}},
     "deck"},
    {"ordinary PDF viewer window never",
     {{"viewer", kViewer, L"deck.pdf - SumatraPDF", "", kOrdinaryStyle}},
     "null"},
    {"hidden ordinary PDF viewer window never",
     {{"viewer", kViewer, L"a.pdf", "", WS_CAPTION, false}},
     "null"},
    {"ordinary viewer skipped for the deck",
     {{"viewer", kViewer, L"a.pdf", "", kOrdinaryStyle},
      {"deck", kViewer, L"b.pdf", "", kPresentationStyle}},
     "deck"},
    {"slide show before a deck listed first",
     {{"deck", kViewer, L"b.pdf", "", kPresentationStyle}, {"show", L"screenClass", L"Deck", ""}},
     "show"},
    {"fallback before a deck listed first",
     {{"deck", kViewer, L"b.pdf", "", kPresentationStyle},
      {"dlg", L"TSlideShowDlg.UnicodeClass", L"", ""}},
     "dlg"},
    {"deck after a presenter view",
     {{"pv", L"screenClass", L"Presenter View", ""},
      {"deck", kViewer, L"b.pdf", "", kPresentationStyle}},
     "deck"},
    {"deck gone while its style is read",
     {{"deck", kViewer, L"b.pdf", "ReadWindowStyle", kPresentationStyle}},
     "null"},
    {"slide show on another desktop",
     {{"away", L"screenClass", L"Deck", "", 0, true, true}},
     "null"},
    {"slide show on another desktop, the next one taken",
     {{"away", L"screenClass", L"A", "", 0, true, true}, {"show", L"screenClass", L"B", ""}},
     "show"},
    {"fallback on another desktop",
     {{"away", L"TSlideShowDlg.UnicodeClass", L"", "", 0, true, true}},
     "null"},
    {"fallback beside a slide show on another desktop",
     {{"away", L"screenClass", L"A", "", 0, true, true},
      {"dlg", L"TSlideShowDlg.UnicodeClass", L"", ""}},
     "dlg"},
    {"PDF deck on another desktop",
     {{"away", kViewer, L"b.pdf", "", kPresentationStyle, true, true}},
     "null"},
    {"hidden slide show reported cloaked",
     {{"show", L"screenClass", L"A", "", 0, false, true}},
     "show"},
    {"hidden fallback reported cloaked",
     {{"dlg", L"TSlideShowDlg.UnicodeClass", L"", "", 0, false, true}},
     "dlg"},
    {"hidden PDF deck reported cloaked",
     {{"deck", kViewer, L"b.pdf", "", kPresentationStyle & ~WS_VISIBLE, false, true}},
     "deck"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinderTest, ::testing::ValuesIn(kFinderCases),
                         CaseName<FinderCase>);

// One pass decides every class rule and gathers the frames: each window's class is read once, a
// title only for the first "screenClass" match, a style only for the viewer's class, whether it
// is on another desktop only for a match. The pass goes to the end, since the slide show's
// program may have a frame further down.
TEST(FinderListing, OnePassDecidesTheRulesAndGathersEveryFrame) {
    fake::Reset();
    fake::AddWindow("first", L"screenClass", L"A");
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    fake::AddWindow("second", L"screenClass", L"B");
    HWND backup = fake::AddWindow("backup", L"TfmMain.UnicodeClass", L"Backup");
    SwitchTarget target = FindSwitchTarget();
    const std::vector<std::string> expected = {"EnumTopLevelWindows()",  "ReadClassName(main)",
                                               "ReadClassName(first)",   "ReadWindowTitle(first)",
                                               "IsWindowVisible(first)", "IsWindowCloaked(first)",
                                               "ReadClassName(frame)",   "ReadClassName(second)",
                                               "ReadClassName(backup)",  "IsWindow(first)"};
    EXPECT_EQ(fake::Calls(), expected);
    ASSERT_EQ(target.frameCount, 2);
    EXPECT_EQ(target.frames[0], frame);
    EXPECT_EQ(target.frames[1], backup);
}

TEST(FinderListing, ThePdfRuleComesAfterBothOthersInTheSamePass) {
    fake::Reset();
    HWND viewer = fake::AddWindow("viewer", L"SUMATRA_PDF_FRAME", L"a.pdf");
    fake::At(viewer).style = kOrdinaryStyle;
    HWND deck = fake::AddWindow("deck", L"SUMATRA_PDF_FRAME", L"b.pdf");
    fake::At(deck).style = kPresentationStyle;
    fake::AddWindow("pv", L"screenClass", L"Presenter View");
    EXPECT_EQ(FindSlideShowWindow(), deck);
    const std::vector<std::string> expected = {
        "EnumTopLevelWindows()",   "ReadClassName(main)",   "ReadClassName(viewer)",
        "ReadWindowStyle(viewer)", "ReadClassName(deck)",   "ReadWindowStyle(deck)",
        "IsWindowVisible(deck)",   "IsWindowCloaked(deck)", "ReadClassName(pv)",
        "ReadWindowTitle(pv)",     "IsWindow(null)",        "IsWindow(null)",
        "IsWindow(deck)"};
    EXPECT_EQ(fake::Calls(), expected);
}

TEST(FinderListing, APressThatFindsNothingListsTheWindowsOnce) {
    fake::Reset();
    g_mainWindow = fake::MainWindow();
    for (int i = 0; i < 20; ++i) fake::AddWindow("other", L"Other");
    fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    ToggleSlideShow();
    const std::vector<std::string>& calls = fake::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnumTopLevelWindows()"), 1);
    EXPECT_EQ(std::count_if(
                  calls.begin(), calls.end(),
                  [](const std::string& call) { return call.rfind("FindWindowByClass", 0) == 0; }),
              0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ReadClassName(other)"), 20);
}

// A window on another virtual desktop is visible but cloaked: not on screen, neither hidden nor
// minimised. Both editions leave it alone; one that was hidden still comes back.
struct AwayCase {
    const char* what;
    bool basic;
    bool visible;  // before the press; cloaked either way
    bool acted;    // the press changed anything
};

class OnAnotherDesktopTest : public ::testing::TestWithParam<AwayCase> {};

TEST_P(OnAnotherDesktopTest, APressLeavesAVisibleSlideShowThereAndBringsAHiddenOneBack) {
    fake::Reset();
    g_mainWindow = fake::MainWindow();
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", GetParam().visible);
    fake::At(show).cloaked = true;
    if (GetParam().basic) {
        basic::ToggleSlideShow();
    } else {
        EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    }
    EXPECT_EQ(!fake::Actions().empty(), GetParam().acted);
    EXPECT_TRUE(fake::At(show).visible);
    EXPECT_FALSE(fake::At(show).minimised);
    // Exit shows a hidden one too.
    if (GetParam().visible) return;
    fake::At(show).visible = false;
    ShowSlideShowIfHidden(GetParam().basic ? basic::FindSlideShowWindow() : FindSlideShowWindow());
    EXPECT_TRUE(fake::At(show).visible);
}

const AwayCase kAwayCases[] = {
    {"full edition, visible", false, true, false},
    {"Basic, visible", true, true, false},
    {"full edition, hidden", false, false, true},
    {"Basic, hidden", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, OnAnotherDesktopTest, ::testing::ValuesIn(kAwayCases),
                         CaseName<AwayCase>);

// The program's frames: the one on another desktop is not minimised, the one on screen is.
TEST(FramesOnAnotherDesktop, AreLeftAsTheyAreByBothEditions) {
    for (bool isBasic : {false, true}) {
        SCOPED_TRACE(isBasic ? "Basic" : "full edition");
        fake::Reset();
        g_mainWindow = fake::MainWindow();
        const wchar_t* frameClass = isBasic ? L"PP12FrameClass" : L"PPTFrameClass";
        HWND away = fake::AddWindow("away", frameClass, L"Other deck");
        fake::At(away).cloaked = true;
        HWND here = fake::AddWindow("here", frameClass, L"Deck");
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
        if (isBasic) {
            basic::ToggleSlideShow();
        } else {
            ToggleSlideShow();
        }
        EXPECT_FALSE(fake::At(show).visible);
        EXPECT_TRUE(fake::At(here).minimised);
        EXPECT_FALSE(fake::At(away).minimised);
        EXPECT_TRUE(fake::At(away).visible);
    }
}

}  // namespace
