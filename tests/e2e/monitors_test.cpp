// A presenter's laptop with a projector. The notice of a press that could not switch, on one
// monitor (the test desktop); and, when scripts/two-monitors.sh runs the tests on two monitors
// (VEILCAST_TWO_MONITORS set), the switch with the slide show on the projector and the
// presenter view on the laptop, the projector on either side, the real PDF viewer there, and
// the projector unplugged while the slide show is hidden.
#include <algorithm>
#include <iostream>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const UINT kStandInHang = WM_APP + 1;  // the stand-in's thread sleeps for wParam ms
const wchar_t kNoticeClass[] = L"VeilcastNotice";
const wchar_t kNotAnswering[] =
    L"The slide show does not respond, so Veilcast left it as it is. Press the hotkey again when "
    L"it responds.";
const wchar_t kNotHidden[] =
    L"The slide show could not be hidden: the presentation program may run as administrator. "
    L"Start Veilcast the same way.";

std::wstring TextOf(HWND window) {
    wchar_t text[300] = L"";
    GetWindowTextW(window, text, 300);
    return text;
}

MONITORINFO MonitorInfoAt(POINT point) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
    return info;
}

std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Clicks there with the real mouse, as the presenter would.
void ClickAt(POINT point) {
    SetCursorPos(point.x, point.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// A point where the window is the one on top, found on a grid over it.
bool VisiblePoint(HWND window, POINT* point) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    for (int y = rect.top + 4; y < rect.bottom; y += 8) {
        for (int x = rect.left + 4; x < rect.right; x += 8) {
            *point = POINT{x, y};
            if (WindowFromPoint(*point) == window) return true;
        }
    }
    return false;
}

class MonitorsFixture : public PresentationTest {
protected:
    HWND Notice() const { return FindProcessWindow(kNoticeClass, veilcast_.id); }
    HWND WaitForNotice() {
        HWND notice = nullptr;
        WaitUntil([&] { return (notice = Notice()) && IsWindowVisible(notice); }, 5000);
        return notice;
    }
    // The slide show has the foreground and its program stops answering for three seconds; the
    // hotkey is pressed then. The notice once it shows, or null.
    HWND PressWhileTheSlideShowHangs() {
        SetForegroundWindow(slide_);
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == slide_; }, 2000));
        PostMessageW(slide_, kStandInHang, 3000, 0);
        DWORD_PTR result = 0;
        EXPECT_TRUE(WaitUntil([&] {
            return !SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &result);
        })) << "the stand-in did not hang";
        Press();
        return WaitForNotice();
    }
    bool WaitAnswering() {
        DWORD_PTR result = 0;
        return WaitUntil(
            [&] { return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result); },
            15000);
    }
    // What the presenter sees of it: the text, a window that takes nothing from the slide show,
    // its bottom right corner just inside the corner of that work area.
    void ExpectNotice(HWND notice, const wchar_t* text, const RECT& work) {
        ASSERT_TRUE(notice) << "no notice";
        EXPECT_EQ(TextOf(notice), text);
        EXPECT_TRUE(IsWindowVisible(notice));
        LONG exStyle = GetWindowLongW(notice, GWL_EXSTYLE);
        const LONG wanted = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
        EXPECT_EQ(exStyle & wanted, wanted);
        EXPECT_NE(GetPropW(notice, L"NonRudeHWND"), nullptr);
        RECT rect = {};
        GetWindowRect(notice, &rect);
        RECT inside = {};
        EXPECT_TRUE(IntersectRect(&inside, &rect, &work) && SameRect(inside, rect))
            << Text(rect) << " not inside the work area " << Text(work);
        EXPECT_GE(rect.right, work.right - 24) << Text(rect) << " in " << Text(work);
        EXPECT_GE(rect.bottom, work.bottom - 24) << Text(rect) << " in " << Text(work);
        EXPECT_NE(GetForegroundWindow(), notice);
    }
};

// --- One monitor: the test desktop ----------------------------------------------------------

class PresenterNoticeTest : public MonitorsFixture {};

TEST_F(PresenterNoticeTest, AHungSlideShowIsToldAtTheBottomRightAndAClickRemovesItAtOnce) {
    StartPresentation(kDeck);
    StartVeilcast();
    HWND notice = PressWhileTheSlideShowHangs();
    RECT work = MonitorInfoAt(Centre(kSlideRect)).rcWork;
    ExpectNotice(notice, kNotAnswering, work);
    EXPECT_TRUE(WaitUntil([] { return TrayShowsBalloon(kNotAnswering); }, 5000))
        << "the balloon is still sent\n"
        << TrayTips();
    EXPECT_EQ(GetForegroundWindow(), slide_) << "the slide show keeps the foreground";
    ASSERT_TRUE(WaitAnswering());

    // The test desktop's balloon stands over part of it: the click goes where it shows.
    POINT visible = {};
    ASSERT_TRUE(VisiblePoint(notice, &visible)) << "the notice is wholly covered";
    DWORD clicked = GetTickCount();
    ClickAt(visible);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(notice); }, 1000)) << "still there after a click";
    std::cout << "[ FIGURE   ] notice gone " << GetTickCount() - clicked << " ms after a click\n";
    EXPECT_NE(GetForegroundWindow(), notice);
}

TEST_F(PresenterNoticeTest, ARefusedHideShowsItsOwnTextAndANewNoticeReplacesTheOld) {
    StartPresentation(
        L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" "
        L"\"screenClass|Deck - Slide Show|100,80,640,480|refuse-hide\"");
    StartVeilcast();
    Press();
    HWND first = WaitForNotice();
    ExpectNotice(first, kNotHidden, MonitorInfoAt(Centre(kSlideRect)).rcWork);
    ASSERT_TRUE(WaitSwitched(true));
    Press();
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(first) && Notice(); }, 5000));
    EXPECT_EQ(ProcessWindows(veilcast_.id, kNoticeClass).size(), 1u) << "one notice at a time";
    HWND second = Notice();
    ASSERT_TRUE(WaitSwitched(true));
    // Exit takes it away with the program's other windows.
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_FALSE(IsWindow(second));
}

// --- Two monitors: the laptop and the projector ----------------------------------------------

const RECT kLaptop = {0, 0, 1024, 768};

struct Layout {
    const char* name;
    const wchar_t* xrandr;  // the arguments that make it
    RECT projector;
};
const Layout kProjectorRight = {
    "projector right of the laptop",
    L"--output DUMMY0 --mode laptop --pos 0x0 --primary --output DUMMY1 --mode projector --pos "
    L"1024x0",
    {1024, 0, 2304, 720}};
// The primary monitor is at (0,0): a projector on its left lies at negative coordinates.
const Layout kProjectorLeft = {
    "projector left of the laptop",
    L"--output DUMMY1 --mode projector --pos 0x0 --output DUMMY0 --mode laptop --pos 1280x0 "
    L"--primary",
    {-1280, 0, 0, 720}};

BOOL CALLBACK AddMonitorRect(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    reinterpret_cast<std::vector<RECT>*>(data)->push_back(info.rcMonitor);
    return TRUE;
}

std::vector<RECT> MonitorRects() {
    std::vector<RECT> rects;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitorRect, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

bool MonitorsAre(const std::vector<RECT>& wanted) {
    std::vector<RECT> rects = MonitorRects();
    if (rects.size() != wanted.size()) return false;
    for (const RECT& rect : wanted) {
        bool found = false;
        for (const RECT& other : rects) found = found || SameRect(rect, other);
        if (!found) return false;
    }
    POINT origin = {0, 0};
    MONITORINFO primary = {};
    primary.cbSize = sizeof(primary);
    GetMonitorInfoW(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY), &primary);
    return SameRect(primary.rcMonitor, kLaptop);
}

std::wstring MonitorsText() {
    std::wstring text;
    for (const RECT& rect : MonitorRects()) {
        std::string one = Text(rect) + " ";
        text += std::wstring(one.begin(), one.end());
    }
    return text;
}

// Runs a Unix program (xrandr) on the X server the tests run on (Wine starts Unix programs too)
// and waits until Wine reports the monitors it makes. Wine gives no handle to wait on for a Unix
// program.
bool RunUnix(const std::wstring& commandLine, const std::vector<RECT>& monitors) {
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        return false;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return WaitUntil([&] { return MonitorsAre(monitors); }, 10000);
}

bool RunXrandr(const std::wstring& arguments, const std::vector<RECT>& monitors) {
    return RunUnix(L"/usr/bin/xrandr " + arguments, monitors);
}

// What one press did, sampled until it was over.
struct Watched {
    bool switched = false;
    int curtainSamples = 0;                   // the curtain on screen
    int curtainElsewhere = 0;                 // the curtain on screen, not exactly on the target
    bool curtainOnTargetBeforeShown = false;  // a show: placed there while still hidden
    int presenterDisturbed = 0;  // the presenter view hidden, moved, minimised or under the curtain
    DWORD ms = 0;
};

class TwoMonitorsTest : public MonitorsFixture {
protected:
    void SetUp() override {
        if (EnvironmentValue(L"VEILCAST_TWO_MONITORS").empty()) {
            GTEST_SKIP() << "not on two monitors (scripts/two-monitors.sh runs these)";
        }
        MonitorsFixture::SetUp();
        ASSERT_TRUE(UseLayout(kProjectorRight)) << MonitorsText();
    }
    void TearDown() override {
        MonitorsFixture::TearDown();
        Kill(viewer_);
        // The next test finds both monitors, as a fresh set-up has them.
        EXPECT_TRUE(UseLayout(kProjectorRight)) << MonitorsText();
    }
    bool UseLayout(const Layout& layout) {
        projector_ = layout.projector;
        return RunXrandr(layout.xrandr, {kLaptop, layout.projector});
    }
    bool UnplugProjector() { return RunXrandr(L"--output DUMMY1 --off", {kLaptop}); }
    // The frame and the slide show full screen on the projector, and the presenter view full
    // screen on the laptop unless `presenterView` is false.
    void StartDeckOnProjector(bool presenterView = true) {
        std::wstring at = std::to_wstring(projector_.left) + L"," +
                          std::to_wstring(projector_.top) + L",1280,720";
        std::wstring windows = L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" ";
        if (presenterView) windows += L"\"screenClass|Deck - Presenter View|0,0,1024,768\" ";
        StartPresentation(windows + L"\"screenClass|Deck - Slide Show|" + at + L"\"");
        ASSERT_TRUE(WaitUntil([&] {
            slide_ = FindWindowW(L"screenClass", L"Deck - Slide Show");
            presenter_ = FindWindowW(L"screenClass", L"Deck - Presenter View");
            return slide_ && IsWindowVisible(slide_) &&
                   (!presenterView || (presenter_ && IsWindowVisible(presenter_)));
        }));
        RECT rect = {};
        GetWindowRect(slide_, &rect);
        ASSERT_TRUE(SameRect(rect, projector_)) << Text(rect);
    }
    bool PresenterViewUndisturbed() const {
        RECT rect = {};
        if (!IsWindowVisible(presenter_) || IsIconic(presenter_) ||
            !GetWindowRect(presenter_, &rect) || !SameRect(rect, kLaptop)) {
            return false;
        }
        RECT curtain = {}, overlap = {};
        if (IsWindowVisible(main_) && GetWindowRect(main_, &curtain) &&
            IntersectRect(&overlap, &curtain, &rect)) {
            return false;
        }
        return WindowFromPoint(Centre(rect)) != main_;
    }
    // Presses, and samples the curtain and the presenter view until `window` is in that state
    // and the curtain has gone.
    Watched WatchPress(HWND window, bool shown, const RECT& target) {
        Watched watched;
        DWORD start = GetTickCount();
        Press();
        watched.switched = WaitUntil([&] {
            RECT curtain = {};
            if (IsWindowVisible(main_) && GetWindowRect(main_, &curtain)) {
                ++watched.curtainSamples;
                if (!SameRect(curtain, target)) {
                    ++watched.curtainElsewhere;
                } else if (!IsWindowVisible(window)) {
                    watched.curtainOnTargetBeforeShown = true;
                }
            }
            if (presenter_ && !PresenterViewUndisturbed()) ++watched.presenterDisturbed;
            return (IsWindowVisible(window) != FALSE) == shown && !IsWindowVisible(main_);
        });
        watched.ms = GetTickCount() - start;
        return watched;
    }
    void ExpectShownOn(HWND window, const RECT& monitor) {
        EXPECT_TRUE(IsWindowVisible(window));
        RECT rect = {};
        GetWindowRect(window, &rect);
        EXPECT_TRUE(SameRect(rect, monitor)) << Text(rect) << " instead of " << Text(monitor);
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }, 2000))
            << "no foreground";
    }

    RECT projector_ = {};
    HWND presenter_ = nullptr;
    Process viewer_;
};

TEST_F(TwoMonitorsTest, TheCurtainCoversTheProjectorOnlyAndThePresenterViewStays) {
    for (const Layout* layout : {&kProjectorRight, &kProjectorLeft}) {
        SCOPED_TRACE(layout->name);
        ASSERT_TRUE(UseLayout(*layout)) << MonitorsText();
        StartDeckOnProjector();
        StartVeilcast();

        Watched hide = WatchPress(slide_, false, projector_);
        ASSERT_TRUE(hide.switched);
        EXPECT_GT(hide.curtainSamples, 0);
        EXPECT_EQ(hide.curtainElsewhere, 0) << "the curtain strayed from the projector";
        EXPECT_EQ(hide.presenterDisturbed, 0) << "the presenter view was touched or covered";
        EXPECT_TRUE(IsIconic(frame_)) << "the frame is minimised";
        EXPECT_TRUE(PresenterViewUndisturbed());
        // Never the presenter view, where the remote's next key would turn the hidden slides.
        HWND foreground = GetForegroundWindow();
        DWORD owner = 0;
        GetWindowThreadProcessId(foreground, &owner);
        EXPECT_NE(owner, standIn_.id) << "the foreground is with " << foreground;

        // The fade-out of a show is not checked by pixels: Wine raises the shown slide show's X
        // window above the curtain although the curtain stays first in the Z order.
        Watched show = WatchPress(slide_, true, projector_);
        ASSERT_TRUE(show.switched);
        EXPECT_GT(show.curtainSamples, 0);
        EXPECT_EQ(show.curtainElsewhere, 0);
        EXPECT_EQ(show.presenterDisturbed, 0);
        ExpectShownOn(slide_, projector_);
        std::cout << "[ FIGURE   ] two monitors, " << layout->name << ": hide " << hide.ms
                  << " ms (" << hide.curtainSamples << " curtain samples), show " << show.ms
                  << " ms\n";
        EndVeilcast();
        Kill(standIn_);
    }
}

TEST_F(TwoMonitorsTest, ThePdfViewersPresentationOnTheProjector) {
    std::wstring viewer = EnvironmentValue(L"VEILCAST_PDF_VIEWER");
    if (viewer.empty()) GTEST_SKIP() << "no PDF viewer to test with";
    std::wstring deck = folder_ + L"deck.pdf";
    CopyFileW((BinFolder() + L"deck.pdf").c_str(), deck.c_str(), FALSE);
    viewer_ = Start(viewer, L"-new-window \"" + deck + L"\"");
    HWND window = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = FindProcessWindow(L"SUMATRA_PDF_FRAME", viewer_.id);
            return window && IsWindowVisible(window);
        },
        30000));
    WaitForInputIdle(viewer_.handle, 10000);
    // Dragged onto the projector, then the presentation started there (F5), as a presenter does.
    SetWindowPos(window, nullptr, projector_.left + 100, 60, 800, 560, SWP_NOZORDER);
    SetForegroundWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }, 5000));
    PressKeys({VK_F5});
    ASSERT_TRUE(WaitUntil(
        [&] {
            RECT rect = {};
            return GetWindowRect(window, &rect) && SameRect(rect, projector_) &&
                   !(GetWindowLongW(window, GWL_STYLE) & WS_CAPTION);
        },
        10000))
        << "no presentation on the projector";
    StartVeilcast();

    Watched hide = WatchPress(window, false, projector_);
    ASSERT_TRUE(hide.switched);
    EXPECT_GT(hide.curtainSamples, 0);
    EXPECT_EQ(hide.curtainElsewhere, 0);
    Watched show = WatchPress(window, true, projector_);
    ASSERT_TRUE(show.switched);
    EXPECT_EQ(show.curtainElsewhere, 0);
    ExpectShownOn(window, projector_);
    std::cout << "[ FIGURE   ] two monitors, the real PDF viewer on the projector: hide " << hide.ms
              << " ms, show " << show.ms << " ms\n";
}

// The projector is unplugged while the slide show is hidden: it would come back on a monitor
// that is no more.
TEST_F(TwoMonitorsTest, UnpluggedWhileHiddenTheNextPressShowsItOnTheLaptopUnderTheCurtain) {
    StartDeckOnProjector(false);
    StartVeilcast();
    ASSERT_TRUE(WatchPress(slide_, false, projector_).switched);
    ASSERT_TRUE(UnplugProjector()) << MonitorsText();
    RECT rect = {};
    GetWindowRect(slide_, &rect);
    std::cout << "[ FIGURE   ] after the unplug the hidden slide show lies at " << Text(rect)
              << "\n";

    Watched show = WatchPress(slide_, true, kLaptop);
    ASSERT_TRUE(show.switched);
    EXPECT_TRUE(show.curtainOnTargetBeforeShown) << "no curtain on the laptop before the show";
    EXPECT_EQ(show.curtainElsewhere, 0) << "the curtain stood where the projector was";
    ExpectShownOn(slide_, kLaptop);
}

TEST_F(TwoMonitorsTest, UnpluggedWhileHiddenExitShowsItOnTheLaptop) {
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        SCOPED_TRACE(std::string(program, program + lstrlenW(program)));
        ASSERT_TRUE(UseLayout(kProjectorRight)) << MonitorsText();
        StartDeckOnProjector(false);
        veilcast_ = StartProgram(program);
        Press();
        ASSERT_TRUE(WaitSwitched(false));
        ASSERT_TRUE(UnplugProjector()) << MonitorsText();
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
        ExpectShownOn(slide_, kLaptop);
        Kill(standIn_);
    }
}

TEST_F(TwoMonitorsTest, BasicShowsItOnTheLaptopAfterTheUnplug) {
    StartDeckOnProjector(false);
    veilcast_ = StartProgram(L"VeilcastBasic.exe");
    PostMessageW(main_, WM_HOTKEY, 0, MAKELPARAM(MOD_WIN, 'H'));
    ASSERT_TRUE(WaitUntil([&] { return !SlideShown(); }));
    ASSERT_TRUE(UnplugProjector()) << MonitorsText();
    PostMessageW(main_, WM_HOTKEY, 0, MAKELPARAM(MOD_WIN, 'H'));
    ASSERT_TRUE(WaitUntil([&] { return SlideShown(); }));
    ExpectShownOn(slide_, kLaptop);
    EXPECT_FALSE(IsWindowVisible(main_)) << "Basic has no curtain";
}

// The projector's mode changes while the deck is hidden on it (1280 x 720 to 1024 x 768, at
// the same place): the next press fits the deck to the projector's new size before it shows,
// and the curtain covers that rectangle.
TEST_F(TwoMonitorsTest, AProjectorThatChangedItsModeWhileHiddenGetsTheDeckFitted) {
    StartDeckOnProjector(false);
    StartVeilcast();
    ASSERT_TRUE(WatchPress(slide_, false, projector_).switched);
    const RECT projector1024 = {1024, 0, 2048, 768};
    // The projector's output learns the 1024 x 768 mode first, in a shell that waits for it.
    ASSERT_TRUE(
        RunUnix(L"/bin/sh -c \"/usr/bin/xrandr --addmode DUMMY1 laptop; /usr/bin/xrandr "
                L"--output DUMMY1 --mode laptop --pos 1024x0\"",
                {kLaptop, projector1024}))
        << MonitorsText();
    RECT rect = {};
    GetWindowRect(slide_, &rect);
    std::cout << "[ FIGURE   ] after the mode change the hidden slide show lies at " << Text(rect)
              << "\n";

    Watched show = WatchPress(slide_, true, projector1024);
    ASSERT_TRUE(show.switched);
    EXPECT_TRUE(show.curtainOnTargetBeforeShown)
        << "no curtain on the new rectangle before the show";
    EXPECT_EQ(show.curtainElsewhere, 0) << "the curtain stood on the old rectangle";
    ExpectShownOn(slide_, projector1024);
}

// The projector is put on the laptop's other side while the slide show is hidden on it: the
// slide show comes back on the projector, wherever it now stands, in both directions.
TEST_F(TwoMonitorsTest, AProjectorMovedToTheOtherSideWhileHiddenGetsTheSlideShowBack) {
    const Layout* const moves[][2] = {{&kProjectorRight, &kProjectorLeft},
                                      {&kProjectorLeft, &kProjectorRight}};
    for (const auto& move : moves) {
        SCOPED_TRACE(std::string(move[0]->name) + ", then " + move[1]->name);
        ASSERT_TRUE(UseLayout(*move[0])) << MonitorsText();
        StartDeckOnProjector(false);
        StartVeilcast();
        ASSERT_TRUE(WatchPress(slide_, false, projector_).switched);
        ASSERT_TRUE(UseLayout(*move[1])) << MonitorsText();
        RECT rect = {};
        GetWindowRect(slide_, &rect);
        std::cout << "[ FIGURE   ] after the move the hidden slide show lies at " << Text(rect)
                  << "\n";
        Watched show = WatchPress(slide_, true, projector_);
        ASSERT_TRUE(show.switched);
        EXPECT_TRUE(show.curtainOnTargetBeforeShown)
            << "no curtain on the projector before the show";
        ExpectShownOn(slide_, projector_);
        EndVeilcast();
        Kill(standIn_);
    }
}

// The slide show's program sleeps for 3 s while its slide show, hidden on an unplugged
// projector, is to be brought onto the laptop: a press (which finds it not answering) and then
// Exit. Veilcast answers a message sent to it promptly throughout and ends while the program
// still sleeps; once the program wakes the slide show is on the laptop.
TEST_F(TwoMonitorsTest, TheMoveOntoAMonitorWaitsOnNoBusyProgram) {
    StartDeckOnProjector(false);
    StartVeilcast();
    ASSERT_TRUE(WatchPress(slide_, false, projector_).switched);
    ASSERT_TRUE(UnplugProjector()) << MonitorsText();
    PostMessageW(slide_, kStandInHang, 3000, 0);
    DWORD_PTR result = 0;
    ASSERT_TRUE(WaitUntil([&] {
        return !SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 50, &result);
    })) << "the stand-in did not hang";
    DWORD start = GetTickCount();
    Press();
    DWORD slowest = 0;
    int samples = 0;
    bool closed = false;
    while (IsRunning(veilcast_) && GetTickCount() - start < 10000) {
        if (!closed && GetTickCount() - start > 700) {
            PostMessageW(main_, WM_CLOSE, 0, 0);
            closed = true;
        }
        DWORD asked = GetTickCount();
        if (!SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result)) break;
        slowest = std::max(slowest, GetTickCount() - asked);
        ++samples;
        Sleep(10);
    }
    std::cout << "[ FIGURE   ] Veilcast beside a busy program whose slide show is moved: slowest "
                 "answer "
              << slowest << " ms of " << samples << ", ended " << GetTickCount() - start
              << " ms after the press\n";
    EXPECT_TRUE(closed);
    EXPECT_GT(samples, 10);
    EXPECT_LT(slowest, 100u) << "Veilcast waited on the busy program";
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    // A call that waits lets sent messages in (under Wine too) but holds the rest: the end.
    EXPECT_FALSE(SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10, &result))
        << "Veilcast ended only once the busy program had woken";
    ASSERT_TRUE(WaitUntil(
        [&] { return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result); },
        10000));
    EXPECT_TRUE(WaitUntil(
        [&] {
            RECT rect = {};
            return IsWindowVisible(slide_) && GetWindowRect(slide_, &rect) &&
                   SameRect(rect, kLaptop);
        },
        3000))
        << "not shown on the laptop once its program woke";
}

TEST_F(TwoMonitorsTest, AHungSlideShowOnTheProjectorIsToldOnTheLaptopForEightSeconds) {
    StartDeckOnProjector();
    StartVeilcast();
    HWND notice = PressWhileTheSlideShowHangs();
    DWORD shown = GetTickCount();
    MONITORINFO laptop = MonitorInfoAt(Centre(kLaptop));
    ExpectNotice(notice, kNotAnswering, laptop.rcWork);
    EXPECT_EQ(GetForegroundWindow(), slide_) << "the slide show keeps the foreground";
    ASSERT_TRUE(WaitAnswering());
    EXPECT_EQ(GetForegroundWindow(), slide_);
    // Still there a while before the eight seconds are up, gone soon after.
    EXPECT_FALSE(WaitUntil([&] { return !IsWindow(notice); }, 7000 - (GetTickCount() - shown)))
        << "gone before its time";
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(notice); }, 3000)) << "still there";
    std::cout << "[ FIGURE   ] the notice went " << GetTickCount() - shown
              << " ms after it was seen\n";
    EXPECT_EQ(GetForegroundWindow(), slide_);
}

}  // namespace
}  // namespace e2e
