// Which window the full edition takes as the slide show.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "doubles/fake_desktop.h"
#include "switching/slide_show.h"

namespace {

struct Listed {
    const char* name;
    std::wstring className;
    std::wstring title;
    const char* vanishBefore;
};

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
        HWND window = fake::AddWindow(listed.name, listed.className, listed.title);
        fake::At(window).vanishBefore = listed.vanishBefore;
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
};

INSTANTIATE_TEST_SUITE_P(Cases, FinderTest, ::testing::ValuesIn(kFinderCases),
                         [](const ::testing::TestParamInfo<FinderCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 name += isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST(FinderListing, StopsAtTheFirstMatchAndReadsTitlesOfScreenClassOnly) {
    fake::Reset();
    fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    fake::AddWindow("first", L"screenClass", L"A");
    fake::AddWindow("second", L"screenClass", L"B");
    FindSlideShowWindow();
    const std::vector<std::string> expected = {"EnumTopLevelWindows()",  "ReadClassName(main)",
                                               "ReadClassName(frame)",   "ReadClassName(first)",
                                               "ReadWindowTitle(first)", "IsWindow(first)"};
    EXPECT_EQ(fake::Calls(), expected);
}

}  // namespace
