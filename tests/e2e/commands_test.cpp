// Commands from scripts and remotes: Veilcast.exe with a switch, run as a separate process
// beside the running copy (or with none), and its exit code.
#include <cstdio>
#include <string>

#include "app/resource.h"
#include "common/message_box.h"
#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

class CommandsTest : public PresentationTest {
protected:
    std::wstring Program() const { return folder_ + L"Veilcast.exe"; }
    // Runs the command and returns its exit code (kTimedOut when it did not end in 20 s).
    DWORD Run(const std::wstring& arguments, DWORD* tookMs = nullptr) {
        DWORD start = GetTickCount();
        Process command = Start(Program(), arguments);
        DWORD code = WaitForExit(command, 20000);
        if (tookMs) *tookMs = GetTickCount() - start;
        return code;
    }
    void StartBoth() {
        StartPresentation(kDeck);
        StartVeilcast();
    }
    void ExpectStillRunning() {
        EXPECT_TRUE(IsRunning(veilcast_));
        EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), main_) << "a second copy runs";
    }
};

struct CommandCase {
    const wchar_t* arguments;
    DWORD code;
    bool shownAfter;
};

// Each switch in both prefixes and letter cases, run one after another on one deck: the
// slide show's state after each, and the exit code.
TEST_F(CommandsTest, EachSwitchActsOnTheRunningCopyAndEndsWithItsCode) {
    StartBoth();
    const CommandCase cases[] = {
        {L"/hide", 0, false},     {L"-HIDE", 0, false},    {L"/Show", 0, true},
        {L"-show", 0, true},      {L"/TOGGLE", 0, false},  {L"-toggle", 0, true},
        {L"\"/hide\"", 0, false}, {L"  -sHoW  ", 0, true},
    };
    for (const CommandCase& c : cases) {
        std::string what(c.arguments, c.arguments + lstrlenW(c.arguments));
        SCOPED_TRACE(what);
        DWORD took = 0;
        EXPECT_EQ(Run(c.arguments, &took), c.code);
        // Done by the time the command ends: no waiting here.
        EXPECT_EQ(SlideShown(), c.shownAfter);
        EXPECT_FALSE(IsWindowVisible(main_)) << "the curtain is still up";
        std::printf("[ FIGURE ] command %s: exit code after %lu ms\n", what.c_str(), took);
    }
    ExpectStillRunning();
}

// A typo is an error: nothing is done, and the running copy is not even asked.
TEST_F(CommandsTest, AnUnknownSwitchOrMoreThanOneEndWithThreeAndChangeNothing) {
    StartBoth();
    const std::wstring longLine(5000, L'h');
    const wchar_t* const lines[] = {L"/bogus", L"hide",         L"/hide /show", L"/hide extra",
                                    L"//hide", L"/hid",         L"/hidee",      L"\"\"",
                                    L"/",      L"/toggle -hide"};
    for (const wchar_t* line : lines) {
        std::string what(line, line + lstrlenW(line));
        EXPECT_EQ(Run(line), 3u) << what;
        EXPECT_TRUE(SlideShown()) << what;
    }
    EXPECT_EQ(Run(L"/" + longLine), 3u);
    EXPECT_EQ(Run(L"/hide " + longLine), 3u);
    EXPECT_TRUE(SlideShown());
    ExpectStillRunning();
}

TEST_F(CommandsTest, UsageIsShownAndEndsWithZero) {
    Process command = Start(CopyProgram(L"Veilcast.exe", folder_), L"/?");
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        box = FindWindowW(L"#32770", L"Veilcast");
        return box && IsWindowVisible(box) && !testing_windows::StaticTexts(box).empty();
    }));
    // A message box's text control (its id 0xFFFF), read whole.
    wchar_t read[2048] = L"";
    GetDlgItemTextW(box, 0xFFFF, read, 2048);
    std::wstring text = read;
    EXPECT_NE(text.find(L"/toggle"), std::wstring::npos);
    EXPECT_NE(text.find(L"Exit codes"), std::wstring::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitForExit(command), 0u);
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr) << "the usage started Veilcast";
}

// With nothing to switch: 1 for what needs a slide show, 0 for a show.
TEST_F(CommandsTest, WithoutASlideShowToggleAndHideEndWithOne) {
    StartVeilcast();
    EXPECT_EQ(Run(L"/toggle"), 1u);
    EXPECT_EQ(Run(L"/hide"), 1u);
    EXPECT_EQ(Run(L"/show"), 0u);
    ExpectStillRunning();
}

// Exit from a script: the hidden slide show comes back, and the copy has gone by the time the
// command ends, so that the script's next step finds it gone.
TEST_F(CommandsTest, ExitEndsTheRunningCopyBeforeTheCommandEnds) {
    StartBoth();
    ASSERT_EQ(Run(L"/hide"), 0u);
    ASSERT_FALSE(SlideShown());
    EXPECT_EQ(Run(L"-EXIT"), 0u);
    EXPECT_FALSE(IsRunning(veilcast_));
    EXPECT_EQ(WaitForExit(veilcast_, 1000), 0u);
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000));
}

// No copy running: a show and an exit start nothing; a hide and a toggle start Veilcast in a
// process of its own, which switches, and the command's process ends.
TEST_F(CommandsTest, WithNoCopyRunningOnlyHideAndToggleStartOne) {
    StartPresentation(kDeck);
    CopyProgram(L"Veilcast.exe", folder_);
    EXPECT_EQ(Run(L"/show"), 0u);
    EXPECT_EQ(Run(L"/exit"), 0u);
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr) << "a show or an exit started a copy";
    for (const wchar_t* line : {L"/hide", L"-Toggle"}) {
        std::string what(line, line + lstrlenW(line));
        SCOPED_TRACE(what);
        DWORD took = 0;
        EXPECT_EQ(Run(line, &took), 0u);
        EXPECT_FALSE(SlideShown());
        HWND copy = FindWindowW(L"VEILCAST", nullptr);
        ASSERT_TRUE(copy) << "no copy runs after the command";
        DWORD processId = 0;
        GetWindowThreadProcessId(copy, &processId);
        veilcast_.handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
        veilcast_.id = processId;
        main_ = copy;
        std::printf("[ FIGURE ] %s with no copy running: exit code after %lu ms\n", what.c_str(),
                    took);
        // The copy stays, as a plain start would.
        EXPECT_FALSE(WaitUntil([&] { return !IsRunning(veilcast_); }, 500));
        EXPECT_EQ(Run(L"/exit"), 0u);
        EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000));
    }
}

// A command in the middle of a press's switch waits for it and is carried out after it; the
// command's process gets its code once it is done.
TEST_F(CommandsTest, ACommandDuringASwitchIsCarriedOutAfterIt) {
    StartBoth();
    Press();
    Sleep(100);
    DWORD took = 0;
    EXPECT_EQ(Run(L"/hide", &took), 0u) << "a hide during a hide: nothing more to do";
    EXPECT_FALSE(SlideShown());
    std::printf("[ FIGURE ] /hide sent 100 ms into a hide: exit code after %lu ms\n", took);
    Press();
    Sleep(100);
    EXPECT_EQ(Run(L"/hide", &took), 0u) << "a hide during a show: hidden again after it";
    EXPECT_FALSE(SlideShown());
    EXPECT_FALSE(IsWindowVisible(main_));
    std::printf("[ FIGURE ] /hide sent 100 ms into a show: exit code after %lu ms\n", took);
    ExpectStillRunning();
}

// Many command processes at once, of every kind: each ends with a clear code, nothing else
// changes, and the copy still switches.
TEST_F(CommandsTest, AFloodOfCommandsEndsEachWithACodeAndTheCopyStillSwitches) {
    StartBoth();
    const wchar_t* const lines[] = {L"/toggle", L"/hide", L"/show", L"/bogus"};
    Process commands[24];
    for (int i = 0; i < 24; ++i) commands[i] = Start(Program(), lines[i % 4]);
    for (int i = 0; i < 24; ++i) {
        DWORD code = WaitForExit(commands[i], 30000);
        if (i % 4 == 3) {
            EXPECT_EQ(code, 3u);
        } else {
            EXPECT_TRUE(code == 0 || code == 2) << "command " << i << " ended with " << code;
        }
    }
    ExpectStillRunning();
    EXPECT_EQ(Run(L"/show"), 0u);
    EXPECT_TRUE(SlideShown());
    EXPECT_EQ(Run(L"/hide"), 0u);
    EXPECT_FALSE(SlideShown());
}

// Configuration open: the command switches at once, and the dialog stays.
TEST_F(CommandsTest, WithConfigurationOpenACommandSwitchesAndTheDialogStays) {
    StartBoth();
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Run(L"/hide"), 0u);
    EXPECT_FALSE(SlideShown());
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_EQ(Run(L"/show"), 0u);
    EXPECT_TRUE(SlideShown());
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    ExpectStillRunning();
}

// A window of Veilcast's class whose program has stopped answering: the command does not wait
// on it for more than a few seconds.
TEST_F(CommandsTest, BesideACopyThatDoesNotAnswerACommandEndsWithTwoWithinSeconds) {
    StartPresentation(L"\"VEILCAST|Veilcast|0,0,10,10|hidden\"");
    HWND stuck = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (stuck = FindProcessWindow(L"VEILCAST", standIn_.id)); }));
    CopyProgram(L"Veilcast.exe", folder_);
    PostMessageW(stuck, WM_APP + 1, 8000, 0);
    Sleep(200);
    DWORD took = 0;
    EXPECT_EQ(Run(L"/hide", &took), 2u);
    EXPECT_LT(took, 6000u);
    std::printf("[ FIGURE ] /hide beside a copy that does not answer: exit code after %lu ms\n",
                took);
}

// Veilcast Basic takes no commands: a command beside it says it could not be done.
TEST_F(CommandsTest, BesideVeilcastBasicACommandEndsWithTwo) {
    StartPresentation(kDeck);
    veilcast_ = StartProgram(L"VeilcastBasic.exe");
    CopyProgram(L"Veilcast.exe", folder_);
    EXPECT_EQ(Run(L"/hide"), 2u);
    EXPECT_TRUE(SlideShown());
    EXPECT_EQ(Run(L"/exit"), 2u);
    EXPECT_TRUE(IsRunning(veilcast_));
}

}  // namespace
}  // namespace e2e
