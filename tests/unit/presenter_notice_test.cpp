// The presenter's notice as a real window, placed on scripted monitors.
#include <gtest/gtest.h>

#include "doubles/fake_desktop.h"
#include "tray/presenter_notice.h"

namespace {

const wchar_t kText[] =
    L"The slide show does not respond, so Veilcast left it as it is. Press the hotkey again when "
    L"it responds.";

const fake::Monitor kLaptop = {RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true};
const fake::Monitor kProjector = {RECT{1024, 0, 2304, 720}, RECT{1024, 0, 2304, 690}, false};
const fake::Monitor kProjectorLeft = {RECT{-1280, 0, 0, 720}, RECT{-1280, 0, 0, 690}, false};

HWND Notice() { return FindWindowW(kNoticeClass, nullptr); }

std::wstring TextOf(HWND window) {
    wchar_t text[300] = L"";
    GetWindowTextW(window, text, 300);
    return text;
}

class PresenterNoticeTest : public ::testing::Test {
protected:
    void SetUp() override { fake::Reset(); }
    void TearDown() override { RemovePresenterNotice(); }
    // The notice's bottom right corner lies 12 pixels inside the work area's, on that monitor.
    static void ExpectAtBottomRightOf(const RECT& work) {
        HWND notice = Notice();
        ASSERT_TRUE(notice);
        RECT rect;
        GetWindowRect(notice, &rect);
        EXPECT_EQ(rect.right, work.right - 12);
        EXPECT_EQ(rect.bottom, work.bottom - 12);
        EXPECT_GE(rect.left, work.left);
        EXPECT_GE(rect.top, work.top);
        EXPECT_GT(rect.right - rect.left, 100) << "room for the text";
    }
};

TEST_F(PresenterNoticeTest, ATopMostWindowThatNeverTakesTheForegroundWithTheText) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, kProjector.rect);
    fake::SetMonitors({kLaptop, kProjector});
    HWND before = GetForegroundWindow();
    ShowPresenterNotice(kText, show);
    HWND notice = Notice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(TextOf(notice), kText);
    EXPECT_TRUE(IsWindowVisible(notice));
    LONG exStyle = GetWindowLongW(notice, GWL_EXSTYLE);
    EXPECT_EQ(exStyle & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE),
              WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    EXPECT_NE(GetPropW(notice, L"NonRudeHWND"), nullptr);
    EXPECT_NE(GetForegroundWindow(), notice);
    EXPECT_EQ(GetForegroundWindow(), before);
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr) << "a class of its own";
}

TEST_F(PresenterNoticeTest, OnTheWorkAreaOfTheScreenWithoutTheSlideShow) {
    const struct {
        const char* what;
        std::vector<fake::Monitor> monitors;
        RECT slideShow;
        RECT work;
    } cases[] = {
        {"slide show on the projector: the laptop",
         {kLaptop, kProjector},
         kProjector.rect,
         kLaptop.work},
        {"projector on the left", {kProjectorLeft, kLaptop}, kProjectorLeft.rect, kLaptop.work},
        {"slide show on the laptop: the projector",
         {kLaptop, kProjector},
         kLaptop.rect,
         kProjector.work},
        {"one monitor: the slide show's own", {kLaptop}, kLaptop.rect, kLaptop.work},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        fake::SetMonitors(c.monitors);
        HWND show = fake::AddWindow("show", L"screenClass", L"Deck", true, c.slideShow);
        ShowPresenterNotice(kText, show);
        ExpectAtBottomRightOf(c.work);
    }
    // No slide show any more: the primary screen.
    fake::SetMonitors({kProjector, kLaptop});
    ShowPresenterNotice(kText, nullptr);
    ExpectAtBottomRightOf(kLaptop.work);
}

TEST_F(PresenterNoticeTest, ANewNoticeReplacesTheOneShown) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    ShowPresenterNotice(L"first", show);
    HWND first = Notice();
    ShowPresenterNotice(L"second", show);
    EXPECT_FALSE(IsWindow(first));
    ASSERT_TRUE(Notice());
    EXPECT_EQ(TextOf(Notice()), L"second");
    EXPECT_EQ(FindWindowExW(nullptr, Notice(), kNoticeClass, nullptr), nullptr) << "only one";
}

TEST_F(PresenterNoticeTest, AClickTheTimeOrExitRemovesIt) {
    HWND show = fake::AddWindow("show", L"screenClass", L"Deck");
    const UINT gone[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_TIMER};
    for (UINT message : gone) {
        SCOPED_TRACE(message);
        ShowPresenterNotice(kText, show);
        ASSERT_TRUE(Notice());
        SendMessageW(Notice(), message, message == WM_TIMER ? 1 : 0, 0);
        EXPECT_EQ(Notice(), nullptr);
    }
    ShowPresenterNotice(kText, show);
    RemovePresenterNotice();
    EXPECT_EQ(Notice(), nullptr);
    RemovePresenterNotice();  // nothing shown: nothing happens
}

TEST_F(PresenterNoticeTest, NoMonitorListedNoNotice) {
    fake::SetMonitors({});
    ShowPresenterNotice(kText, nullptr);
    EXPECT_EQ(Notice(), nullptr);
}

}  // namespace
