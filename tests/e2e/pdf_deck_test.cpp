// PDF decks in the real viewer: SumatraPDF's presentation and full-screen modes are slide shows
// too. VEILCAST_PDF_VIEWER names the viewer (scripts/fetch-pdf-viewer.sh puts it in the build
// folder); without it these tests are skipped.
#include <iostream>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const wchar_t kViewerClass[] = L"SUMATRA_PDF_FRAME";

bool HasCaption(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

RECT MonitorRect(HWND window) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcMonitor;
}

class PdfDeckTest : public PresentationTest {
protected:
    void SetUp() override {
        viewer_ = EnvironmentValue(L"VEILCAST_PDF_VIEWER");
        if (viewer_.empty()) GTEST_SKIP() << "no PDF viewer to test with";
        PresentationTest::SetUp();
    }
    void TearDown() override {
        PresentationTest::TearDown();
        Kill(viewerProcess_);
    }
    // Opens the deck in a viewer of its own, with `mode` ("-presentation", "-fullscreen" or
    // nothing), and waits until its window is up; the window, or null.
    HWND OpenDeck(const std::wstring& mode) {
        std::wstring deck = folder_ + L"deck.pdf";
        CopyFileW((BinFolder() + L"deck.pdf").c_str(), deck.c_str(), FALSE);
        viewerProcess_ = Start(viewer_, L"-new-window " + mode + L" \"" + deck + L"\"");
        bool ordinary = mode.empty();
        WaitUntil(
            [&] {
                deck_ = FindProcessWindow(kViewerClass, viewerProcess_.id);
                return deck_ && IsWindowVisible(deck_) && HasCaption(deck_) == ordinary;
            },
            30000);
        if (deck_) WaitForInputIdle(viewerProcess_.handle, 10000);
        return deck_;
    }
    bool DeckShown() const { return IsWindowVisible(deck_) != FALSE; }
    bool WaitDeckSwitched(bool shown) {
        return WaitUntil([&] { return DeckShown() == shown && !IsWindowVisible(main_); });
    }

    std::wstring viewer_;
    Process viewerProcess_;
    HWND deck_ = nullptr;
};

TEST_F(PdfDeckTest, EachModeHidesBehindTheCurtainAndComesBackInFront) {
    for (const wchar_t* mode : {L"-presentation", L"-fullscreen"}) {
        SCOPED_TRACE(std::string(mode, mode + lstrlenW(mode)));
        ASSERT_TRUE(OpenDeck(mode));
        RECT screen = MonitorRect(deck_);
        RECT deckRect = {};
        GetWindowRect(deck_, &deckRect);
        EXPECT_TRUE(SameRect(deckRect, screen)) << "the deck covers the screen";
        if (!IsRunning(veilcast_)) StartVeilcast();

        bool curtainOver = false;
        DWORD hideMs = TimedPress([&] { return !DeckShown() && !IsWindowVisible(main_); }, deckRect,
                                  &curtainOver);
        EXPECT_FALSE(DeckShown());
        EXPECT_TRUE(curtainOver) << "the curtain was not over the deck";
        EXPECT_FALSE(IsIconic(deck_)) << "the viewer's frame is the slide show: never minimised";

        DWORD showMs = TimedPress([&] { return DeckShown() && !IsWindowVisible(main_); }, deckRect,
                                  &curtainOver);
        EXPECT_TRUE(DeckShown());
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == deck_; }, 2000));
        GetWindowRect(deck_, &deckRect);
        EXPECT_TRUE(SameRect(deckRect, screen)) << "still covering the screen";
        EXPECT_FALSE(HasCaption(deck_));
        std::cout << "[ FIGURE   ] switch of the real PDF deck ("
                  << std::string(mode, mode + lstrlenW(mode)) << "): hide " << hideMs
                  << " ms, show " << showMs << " ms\n";
        Kill(viewerProcess_);
    }

    // The stand-in slide show in the same run, for comparison.
    StartPresentation(kDeck);
    bool curtainOver = false;
    DWORD hideMs = TimedPress([&] { return !SlideShown() && !IsWindowVisible(main_); }, kSlideRect,
                              &curtainOver);
    DWORD showMs = TimedPress([&] { return SlideShown() && !IsWindowVisible(main_); }, kSlideRect,
                              &curtainOver);
    std::cout << "[ FIGURE   ] switch of the stand-in slide show, same run: hide " << hideMs
              << " ms, show " << showMs << " ms\n";
}

TEST_F(PdfDeckTest, AHiddenDeckIsShownByANewVeilcastAndAtExit) {
    ASSERT_TRUE(OpenDeck(L"-presentation"));
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitDeckSwitched(false));
    // Killed while the deck is hidden: nothing was stored, and a new start finds it hidden.
    Kill(veilcast_);
    StartVeilcast();
    Press();
    EXPECT_TRUE(WaitDeckSwitched(true));

    Press();
    ASSERT_TRUE(WaitDeckSwitched(false));
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(DeckShown()) << "Exit left the deck hidden";
}

TEST_F(PdfDeckTest, AnOrdinaryViewerWindowIsLeftAlone) {
    ASSERT_TRUE(OpenDeck(L""));
    StartVeilcast();
    Press();
    bool curtain = WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }, 1500);
    EXPECT_FALSE(curtain) << "a curtain for an ordinary window";
    EXPECT_TRUE(DeckShown());
    EXPECT_FALSE(IsIconic(deck_));
}

// The deck opened last covers the slide show: the first press brings the slide show back in
// front of it, and the next ones switch the slide show.
TEST_F(PdfDeckTest, BesideThePresentationApplicationItsSlideShowIsTheOneSwitched) {
    StartPresentation(kDeck);
    ASSERT_TRUE(OpenDeck(L"-presentation"));
    StartVeilcast();
    Press();
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }));
    EXPECT_TRUE(WaitSwitched(true));
    EXPECT_TRUE(DeckShown());
    Press();
    EXPECT_TRUE(WaitSwitched(false));
    EXPECT_TRUE(DeckShown());
    Press();
    EXPECT_TRUE(WaitSwitched(true));
    EXPECT_TRUE(DeckShown());
}

}  // namespace
}  // namespace e2e
