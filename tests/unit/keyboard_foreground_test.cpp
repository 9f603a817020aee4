// Who gets the keyboard and the foreground, on a scripted desktop that follows Windows' rules:
// the remote's keys after a show, a slide show covered by another program, the keyboard after a
// hide, in both editions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/app_state.h"
#include "app/command_protocol.h"
#include "app/outside_command.h"
#include "basic/basic.h"
#include "common/case_name.h"
#include "doubles/fake_desktop.h"
#include "platform/window_system.h"
#include "switching/slide_show.h"

namespace {

using Calls = std::vector<std::string>;
using Keys = std::vector<std::string>;
const Keys kPageDown = {"256,34", "257,34"};
constexpr DWORD kDemoProcess = 2000;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        g_mainWindow = fake::MainWindow();
    }
    // The slide show and its program's presenter view, the next window in line.
    void AddPresentation(bool shown = true) {
        show_ = fake::AddWindow("show", L"screenClass", L"Deck", shown, RECT{0, 0, 1024, 768});
        view_ = fake::AddWindow("view", L"PresenterWindow", L"Deck", true, RECT{0, 0, 400, 300});
        if (shown) fake::SetForeground(show_);
    }
    HWND AddDemo(RECT rect = RECT{0, 0, 1024, 740}, DWORD style = WS_OVERLAPPEDWINDOW,
                 DWORD exStyle = 0) {
        HWND demo = fake::AddWindow("demo", L"DemoWindow", L"Demo", true, rect);
        fake::At(demo).processId = kDemoProcess;
        fake::At(demo).style = style | WS_VISIBLE;
        fake::At(demo).exStyle = exStyle;
        return demo;
    }
    // The presenter presses the hotkey: Veilcast has had the last input.
    static void Press() {
        fake::GiveLastInputTo(1);
        ToggleSlideShow();
    }
    static void TypePageDown() {
        fake::TypeKey(WM_KEYDOWN, VK_NEXT);
        fake::TypeKey(WM_KEYUP, VK_NEXT);
    }
    // Whether any window of the slide show's program counted a key.
    bool ProgramGotKeys() const {
        return !fake::At(show_).keys.empty() || !fake::At(view_).keys.empty();
    }
    HWND show_ = nullptr;
    HWND view_ = nullptr;
};

// SetForegroundWindow's rules as Windows documents them, each on its own.
struct ForegroundRule {
    const char* what;
    std::function<void(HWND other)> scene;
    bool granted;
};

class ForegroundRuleTest : public KeyboardTest,
                           public ::testing::WithParamInterface<ForegroundRule> {};

TEST_P(ForegroundRuleTest, TheScriptedDesktopGrantsOnlyWhatWindowsGrants) {
    HWND other = AddDemo();
    HWND target = fake::AddWindow("target", L"Target", L"Target");
    fake::SetForeground(other);
    fake::GiveLastInputTo(kDemoProcess);
    GetParam().scene(other);
    HWND before = fake::Foreground();
    // Never the root window, whoever asks.
    EXPECT_FALSE(platform::SetForegroundWindow(platform::GetDesktopWindow()));
    EXPECT_EQ(platform::SetForegroundWindow(target), GetParam().granted);
    EXPECT_EQ(fake::Foreground(), GetParam().granted ? target : before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForegroundRuleTest,
    ::testing::Values(
        ForegroundRule{"another program is in front and had the last input", [](HWND) {}, false},
        ForegroundRule{"the hotkey's receiver", [](HWND) { fake::GiveLastInputTo(1); }, true},
        ForegroundRule{"no foreground window", [](HWND) { fake::SetForeground(nullptr); }, true},
        ForegroundRule{"Veilcast is the foreground process",
                       [](HWND) {
                           fake::SetForeground(fake::MainWindow());
                           fake::GiveLastInputTo(kDemoProcess);
                       },
                       true},
        ForegroundRule{"allowed by the foreground process",
                       [](HWND) { fake::AllowSetForeground(1); }, true},
        ForegroundRule{"allowed, but the presenter typed to another program since",
                       [](HWND) {
                           fake::AllowSetForeground(1);
                           fake::TypeKey(WM_KEYDOWN, 'A');
                       },
                       false},
        ForegroundRule{"locked by the foreground process",
                       [](HWND) {
                           fake::GiveLastInputTo(1);
                           fake::LockForeground(true);
                       },
                       false}),
    testing_windows::CaseName<ForegroundRule>);

// The old order (the root window as the hide's foreground, the curtain hidden with SW_HIDE):
// Windows refuses the root window, and hiding the active curtain activates the next window in
// line, the slide show's presenter view, which turns the hidden slides at the next Page Down.
TEST_F(KeyboardTest, TheOldHandOffToTheRootWindowLeavesTheKeyboardWithThePresenterView) {
    AddPresentation();
    fake::SetForeground(g_mainWindow);
    fake::At(g_mainWindow).visible = true;
    fake::At(show_).visible = false;
    EXPECT_FALSE(platform::SetForegroundWindow(platform::GetDesktopWindow()));
    platform::ShowWindow(g_mainWindow, SW_HIDE);
    EXPECT_EQ(fake::Foreground(), view_);
    TypePageDown();
    EXPECT_EQ(fake::At(view_).keys, kPageDown);
}

// Activation by the show commands: SW_SHOW activates, and the keys still queued for the curtain
// are lost with the focus; SW_SHOWNA leaves the curtain active and its keys queued.
TEST_F(KeyboardTest, OnlyTheActivatingShowCommandsMoveTheKeyboard) {
    for (int command : {SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE}) {
        SCOPED_TRACE(command);
        fake::Reset();
        AddPresentation(false);
        fake::SetForeground(g_mainWindow);
        TypePageDown();
        platform::ShowWindowAsync(show_, command);
        platform::Sleep(5);
        EXPECT_TRUE(fake::At(show_).visible);
        bool activates = command == SW_SHOW;
        EXPECT_EQ(fake::Foreground(), activates ? show_ : g_mainWindow);
        EXPECT_EQ(fake::KeysWaitingForVeilcast(), activates ? 0u : 2u);
    }
}

// The remote's Page Down at any moment of a show reaches the slide show once, in order, with a
// quick program and with a slow one (its show lands 300 ms after it was asked).
struct KeyMoment {
    const char* what;
    DWORD afterMs;
    double programTakesMs;
};

class KeyMomentTest : public KeyboardTest, public ::testing::WithParamInterface<KeyMoment> {};

TEST_P(KeyMomentTest, APageDownTypedAfterAShowPressReachesTheSlideShowOnce) {
    AddPresentation(false);
    fake::At(show_).takesMs = GetParam().programTakesMs;
    fake::SetForeground(view_);
    DWORD pressedAt = fake::Now();
    bool typed = false;
    fake::OnEveryWait([&](const std::string&) {
        if (typed || fake::Now() - pressedAt < GetParam().afterMs) return;
        typed = true;
        TypePageDown();
    });
    Press();
    fake::OnEveryWait(nullptr);
    if (!typed) TypePageDown();
    EXPECT_TRUE(fake::At(show_).visible);
    EXPECT_EQ(fake::Foreground(), show_);
    EXPECT_EQ(fake::At(show_).keys, kPageDown);
    EXPECT_TRUE(fake::At(view_).keys.empty());
    EXPECT_EQ(fake::KeysWaitingForVeilcast(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyMomentTest,
                         ::testing::Values(KeyMoment{"50 ms: the fade-in", 50, 0},
                                           KeyMoment{"150 ms: the fade-in", 150, 0},
                                           KeyMoment{"300 ms: the fade-in", 300, 0},
                                           KeyMoment{"500 ms: the wait for a slow program", 500,
                                                     300},
                                           KeyMoment{"700 ms: the fade-out", 700, 0},
                                           KeyMoment{"1000 ms: after the switch", 1000, 0}),
                         testing_windows::CaseName<KeyMoment>);

// A browser's page or a toolkit's child holds the focus in its program's thread: the keys go
// there, not to the top-level window, which would never see them.
TEST_F(KeyboardTest, KeysTypedDuringAShowReachTheChildThatHoldsTheFocus) {
    AddPresentation(false);
    HWND page = fake::AddWindow("page", L"PageWindow", L"", true, RECT{0, 0, 1024, 768});
    fake::At(page).topLevel = false;
    fake::At(show_).focus = page;
    fake::SetForeground(fake::AddShellWindow());
    fake::WhenCalled("Sleep(30)", [] { TypePageDown(); });
    Press();
    EXPECT_EQ(fake::At(page).keys, kPageDown);
    EXPECT_TRUE(fake::At(show_).keys.empty());
    // After the show, the keyboard is the page's directly.
    TypePageDown();
    EXPECT_EQ(fake::At(page).keys, (Keys{"256,34", "257,34", "256,34", "257,34"}));
}

// A press while another window is in front: one that covers the slide show (another program,
// the desktop view of Win + D) brings it back in front; a small one, a tool window, a top-most
// pop-up (a notification) or the slide show's own program's window does not stop a hide.
struct FrontCase {
    const char* what;
    std::function<HWND(KeyboardTest*)> front;
    bool broughtBack;
};

class FrontTest : public KeyboardTest, public ::testing::WithParamInterface<FrontCase> {
public:
    HWND Demo(RECT rect, DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0) {
        return AddDemo(rect, style, exStyle);
    }
};

TEST_P(FrontTest, APressBringsBackACoveredSlideShowAndHidesOtherwise) {
    AddPresentation();
    HWND frame = fake::AddWindow("frame", L"PPTFrameClass", L"Deck");
    fake::AddShellWindow();
    HWND front = GetParam().front(this);
    if (front) fake::SetForeground(front);
    fake::WhenCalled("Sleep(30)", [] { TypePageDown(); });
    Press();
    const fake::Window& show = fake::At(show_);
    if (GetParam().broughtBack) {
        EXPECT_TRUE(show.visible);
        EXPECT_FALSE(show.minimised);
        EXPECT_FALSE(fake::At(frame).minimised) << "nothing minimised";
        EXPECT_EQ(fake::Foreground(), show_);
        EXPECT_EQ(show.keys, kPageDown) << "the keys typed meanwhile follow the slides";
        Calls actions = fake::Actions();
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "ShowWindowAsync(show,0)"), 0);
        EXPECT_NE(std::find(actions.begin(), actions.end(), "SetWindowAlpha(main,240)"),
                  actions.end())
            << "with the show's fade";
        // The next press hides as usual.
        fake::ClearCalls();
        Press();
    }
    EXPECT_FALSE(show.visible);
    EXPECT_TRUE(fake::At(frame).minimised);
    EXPECT_FALSE(ProgramGotKeys() && !GetParam().broughtBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontTest,
    ::testing::Values(
        FrontCase{"another program over the whole slide show",
                  [](KeyboardTest* t) {
                      return static_cast<FrontTest*>(t)->Demo(RECT{0, 0, 1024, 740});
                  },
                  true},
        FrontCase{"another program over half of it",
                  [](KeyboardTest* t) {
                      return static_cast<FrontTest*>(t)->Demo(RECT{0, 0, 512, 768});
                  },
                  true},
        FrontCase{"another program over less than half",
                  [](KeyboardTest* t) {
                      return static_cast<FrontTest*>(t)->Demo(RECT{0, 0, 510, 768});
                  },
                  false},
        FrontCase{"a chat pop-up",
                  [](KeyboardTest* t) {
                      return static_cast<FrontTest*>(t)->Demo(RECT{700, 500, 1000, 740});
                  },
                  false},
        FrontCase{"a full-screen tool window",
                  [](KeyboardTest* t) {
                      return static_cast<FrontTest*>(t)->Demo(RECT{0, 0, 1024, 768}, WS_POPUP,
                                                              WS_EX_TOOLWINDOW);
                  },
                  false},
        FrontCase{"a top-most pop-up",
                  [](KeyboardTest* t) {
                      return static_cast<FrontTest*>(t)->Demo(RECT{0, 0, 1024, 768}, WS_POPUP,
                                                              WS_EX_TOPMOST);
                  },
                  false},
        FrontCase{"the slide show's own program",
                  [](KeyboardTest*) {
                      HWND other = fake::AddWindow("other", L"PresenterWindow", L"Deck", true,
                                                   RECT{0, 0, 1024, 768});
                      return other;
                  },
                  false},
        FrontCase{"Win + D", [](KeyboardTest*) { return fake::PressShowDesktop(); }, true},
        FrontCase{"the shell's desktop", [](KeyboardTest*) { return fake::AddShellWindow(); },
                  false},
        FrontCase{"the slide show itself", [](KeyboardTest*) { return HWND(nullptr); }, false}),
    testing_windows::CaseName<FrontCase>);

// A top-most slide show stays above every window that is not, in front or not.
TEST_F(KeyboardTest, ATopMostSlideShowIsNotCoveredByAWindowThatIsNot) {
    AddPresentation();
    fake::At(show_).exStyle = WS_EX_TOPMOST;
    fake::SetForeground(AddDemo());
    Press();
    EXPECT_FALSE(fake::At(show_).visible);
}

// A program with more rights refuses a hide, not the foreground: a covered slide show of one is
// brought back, and no "could not be hidden" is told.
TEST_F(KeyboardTest, ACoveredSlideShowOfAProgramWithMoreRightsIsBroughtBack) {
    AddPresentation();
    fake::At(show_).moreRights = true;
    fake::SetForeground(AddDemo());
    fake::GiveLastInputTo(1);
    EXPECT_EQ(ToggleSlideShow(), SwitchOutcome::Done);
    EXPECT_TRUE(fake::At(show_).visible);
    EXPECT_EQ(fake::Foreground(), show_);
}

// Where the keyboard goes after a hide: back to the program the presenter was in, else the
// shell's desktop, else it stays with Veilcast's hidden window; never the slide show's program.
struct AfterHide {
    const char* what;
    bool shell;
    bool demoInFront;  // a small window of the demonstrated program had the foreground
    const char* keyboard;
};

class AfterHideTest : public KeyboardTest, public ::testing::WithParamInterface<AfterHide> {};

TEST_P(AfterHideTest, TheKeyboardGoesWhereNoSlideCanTurn) {
    const AfterHide& c = GetParam();
    AddPresentation();
    if (c.shell) fake::AddShellWindow();
    if (c.demoInFront) fake::SetForeground(AddDemo(RECT{700, 500, 1000, 740}));
    Press();
    ASSERT_FALSE(fake::At(show_).visible);
    HWND foreground = fake::Foreground();
    std::string name = foreground == g_mainWindow ? "main" : fake::At(foreground).name;
    EXPECT_EQ(name, c.keyboard);
    EXPECT_FALSE(fake::At(g_mainWindow).visible);
    TypePageDown();
    EXPECT_FALSE(ProgramGotKeys());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterHideTest,
    ::testing::Values(AfterHide{"the shell", true, false, "progman"},
                      AfterHide{"the demonstrated program", true, true, "demo"},
                      AfterHide{"no shell: Veilcast's hidden window", false, false, "main"}),
    testing_windows::CaseName<AfterHide>);

// Veilcast Basic: no curtain, but the same rules for a covered slide show and after a hide.
TEST_F(KeyboardTest, BasicBringsBackACoveredSlideShowAndKeepsTheKeyboardFromTheHiddenOne) {
    AddPresentation();
    HWND frame = fake::AddWindow("frame", L"PP12FrameClass", L"Deck");
    HWND shell = fake::AddShellWindow();
    HWND demo = AddDemo();
    fake::SetForeground(demo);
    fake::GiveLastInputTo(1);
    basic::ToggleSlideShow();
    EXPECT_TRUE(fake::At(show_).visible);
    EXPECT_FALSE(fake::At(frame).minimised);
    EXPECT_EQ(fake::Foreground(), show_);

    // Hidden, its program hands the activation to the presenter view; Basic gives it on.
    fake::GiveLastInputTo(1);
    basic::ToggleSlideShow();
    EXPECT_FALSE(fake::At(show_).visible);
    EXPECT_TRUE(fake::At(frame).minimised);
    EXPECT_EQ(fake::Foreground(), shell);
    TypePageDown();
    EXPECT_FALSE(ProgramGotKeys());
}

TEST_F(KeyboardTest, BasicWithoutAShellKeepsTheKeyboardWithItsOwnWindow) {
    AddPresentation();
    basic::ToggleSlideShow();
    EXPECT_FALSE(fake::At(show_).visible);
    EXPECT_EQ(fake::Foreground(), g_mainWindow);
    TypePageDown();
    EXPECT_FALSE(ProgramGotKeys());
}

}  // namespace

// A script's /hide means a hide: a slide show that another program covers is hidden, not brought
// back in front as a press would.
TEST_F(KeyboardTest, AHideCommandHidesACoveredSlideShow) {
    AddPresentation();
    fake::AddShellWindow();
    HWND demo = AddDemo();
    fake::SetForeground(demo);
    fake::GiveLastInputTo(1);
    g_takesOutsideCommands = true;
    HWND reply =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    EXPECT_EQ(OnOutsideCommand(g_mainWindow, kCommandHide, reinterpret_cast<LPARAM>(reply),
                               DefWindowProcW),
              kCommandTaken);
    DestroyWindow(reply);
    g_takesOutsideCommands = false;
    EXPECT_FALSE(fake::At(show_).visible);
    EXPECT_EQ(fake::Foreground(), demo) << "back to the program the presenter was in";
    MSG outcome;
    while (PeekMessageW(&outcome, nullptr, WM_COMMANDOUTCOME, WM_COMMANDOUTCOME, PM_REMOVE)) {
    }
}

// A command kept behind a long switch whose sender gave up waiting (and reported it as not done)
// is not carried out when its turn comes: the slide show stays as the scripts were told.
TEST_F(KeyboardTest, ACommandWhoseSenderHasGoneIsNotCarriedOut) {
    AddPresentation();
    fake::GiveLastInputTo(1);
    g_takesOutsideCommands = true;
    HWND reply =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    DestroyWindow(reply);
    EXPECT_EQ(OnOutsideCommand(g_mainWindow, kCommandToggle, reinterpret_cast<LPARAM>(reply),
                               DefWindowProcW),
              kCommandTaken);
    g_takesOutsideCommands = false;
    EXPECT_TRUE(fake::At(show_).visible);
    Calls actions = fake::Actions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "SetWindowAlpha(main,240)"), 0)
        << "no switch began";
}
