// Both programs under what a presenter's machine really meets: a hotkey another program holds,
// a settings file that cannot be written or read, odd folders, windows that go away in the
// middle of a switch, floods of presses, hours of tray use, a presentation program that hangs,
// refuses the hide or keeps its slide show top-most, a new taskbar, and the end of the session.
// After every case the slide show is where it should be and the program still switches.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <iostream>

#include "app/resource.h"
#include "common/message_box.h"
#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const wchar_t kDefaultTip[] = L"Veilcast (Hotkey is Win + Shift + H)";
constexpr int kIndexOfF9 = 44;

class FaultsTest;
struct FaultCase {
    const char* name;
    void (FaultsTest::*run)();
};

class FaultsTest : public PresentationTest, public ::testing::WithParamInterface<FaultCase> {
public:
    void HotkeyHeldAtStartThenFreed();
    void BasicWithWinHHeld();
    void SettingsFileHeldOpenDuringOk();
    void FolderWhereTheSettingsFileShouldBe();
    void SettingsFileOfBinaryNoise();
    void PathOfNearly260Characters();
    void JapaneseFolderName();
    void SlideShowDestroyedDuringAFade();
    void CloseDuringAFade();
    void FloodOfPressesWithASlideShow();
    void FloodOfPressesWithoutASlideShow();
    void SlideClassWindowsComeAndGoWhilePressesArrive();
    void ManyTrayReAddsMenusAndDialogsLeakNothing();
    void SlideShowThatStopsAnswering();
    void SlideShowThatRefusesTheHide();
    void SlideShowBusyAfterTheQuestion();
    void CloseSentDuringAHide();
    void BasicClosedWhileTheHideIsSlow();
    void ExitWhileTheDialogIsOpen();
    void CloseWhileTheDialogsWarningIsOpen();
    void TopMostSlideShowStaysUnderTheCurtain();
    void NewTaskbarBringsNoBalloon();
    void CtrlAltPrintScreenTypedOnTheKeyboard();
    void StoredVkPrintIsThePrintScreenKey();
    void SessionEndsWhileHidden();
    void NoticeGoesWithAPressThatSwitches();
    void StartRightAfterExitWithABusyHiddenSlideShow();
    void FloodOfSentPressesThenACloseDuringOneSwitch();

    // The case leaves a running program and the stand-in deck; the program still switches both
    // ways, and ending it leaves the slide show shown.
    void ExpectStillSwitches() {
        ASSERT_TRUE(IsRunning(veilcast_)) << "the program is gone";
        ASSERT_TRUE(WaitUntil([&] { return IsWindow(slide_) && SlideShown(); }))
            << "slide show lost";
        Press();
        EXPECT_TRUE(WaitSwitched(false)) << "no longer hides";
        Press();
        EXPECT_TRUE(WaitSwitched(true)) << "no longer shows";
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
        EXPECT_TRUE(SlideShown());
    }

protected:
    // Chooses F9 alone in the dialog and presses OK.
    bool ChooseF9() {
        HWND dialog = OpenConfigDialog();
        if (!dialog) return false;
        for (int box : {IDC_WIN, IDC_SHIFT, IDC_CTRL, IDC_ALT}) {
            SendDlgItemMessageW(dialog, box, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        SendDlgItemMessageW(dialog, IDC_KEY, CB_SETCURSEL, kIndexOfF9, 0);
        SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        return WaitUntil([&] { return !IsWindow(dialog); }, 5000);
    }
    bool WaitForTip(const std::wstring& tip) {
        return WaitUntil([&] { return TrayShowsTip(tip); }, 5000);
    }
    // The shell shows balloons one after another, some time after the icon appears.
    bool WaitForBalloon(const std::wstring& text) {
        return WaitUntil([&] { return TrayShowsBalloon(text); }, 10000);
    }
    // Veilcast started from `folder` chooses F9, and a restart takes F9 up: from the settings
    // file beside the program when it can be written, else from the presenter's own file, which
    // the balloon names.
    void ExpectTheChoiceKept(const std::wstring& folder, bool besideWritable) {
        folder_ = folder;
        StartVeilcast();
        ASSERT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
        ASSERT_TRUE(ChooseF9());
        EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey is F9)")) << TrayTips();
        EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(0, VK_F9); }));
        const std::wstring own = L"Hot-key \"F9\" is kept for you alone, in " +
                                 PresenterSettingsPath() +
                                 L": the settings file beside Veilcast could not be written.";
        if (besideWritable) {
            EXPECT_FALSE(WaitUntil([&] { return TrayShowsBalloon(own); }, 2000)) << TrayTips();
            EXPECT_FALSE(FileExists(PresenterSettingsPath()));
        } else {
            EXPECT_TRUE(WaitForBalloon(own)) << TrayTips();
            EXPECT_NE(ReadTextFile(PresenterSettingsPath()).find(L"Hotkey=120"),
                      std::wstring::npos);
        }
        PostMessageW(main_, WM_CLOSE, 0, 0);
        ASSERT_EQ(WaitForExit(veilcast_), 0u);
        StartVeilcast();
        EXPECT_TRUE(WaitUntil([&] { return HotkeyIsHeld(0, VK_F9); }));
        EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
        RemovePresenterSettings();
    }
    // Counts the slide show's changes of state until `changes` have happened, or a while passed
    // without one.
    int CountSwitches(int changes) {
        int seen = 0;
        bool shown = SlideShown();
        while (seen < changes && WaitUntil([&] { return SlideShown() != shown; }, 3000)) {
            shown = !shown;
            ++seen;
        }
        return seen;
    }
};

// --- The hotkey ------------------------------------------------------------------------------

void FaultsTest::HotkeyHeldAtStartThenFreed() {
    HeldHotkey other(MOD_WIN | MOD_SHIFT, 'H');
    ASSERT_TRUE(other.held());
    StartPresentation(kDeck);
    StartVeilcast();
    EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey Win + Shift + H is not available)")) << TrayTips();
    EXPECT_TRUE(
        WaitForBalloon(L"Hot-key \"Win + Shift + H\" cannot be used: another program or "
                       L"Windows holds it. Choose another one in Configuration."))
        << TrayTips();
    PressKeys({VK_LWIN, VK_SHIFT, 'H'});
    EXPECT_FALSE(WaitUntil([&] { return !SlideShown(); }, 1500)) << "the keys reached Veilcast";

    // The other program ends; the presenter starts Veilcast again.
    other.Release();
    Process second = Start(folder_ + L"Veilcast.exe");
    EXPECT_EQ(WaitForExit(second), 200u);
    EXPECT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
    EXPECT_FALSE(TrayShowsTip(L"Veilcast (Hotkey Win + Shift + H is not available)")) << TrayTips();
    EXPECT_TRUE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    PressKeys({VK_LWIN, VK_SHIFT, 'H'});
    EXPECT_TRUE(WaitSwitched(false));
    Press();
    EXPECT_TRUE(WaitSwitched(true));
}

void FaultsTest::BasicWithWinHHeld() {
    HeldHotkey windows(MOD_WIN, 'H');  // as current Windows keeps it for voice typing
    ASSERT_TRUE(windows.held());
    StartPresentation(kDeck);
    veilcast_ = StartProgram(L"VeilcastBasic.exe");
    EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey Win + H is not available)")) << TrayTips();
    PressKeys({VK_LWIN, 'H'});
    EXPECT_FALSE(WaitUntil([&] { return !SlideShown(); }, 1000)) << "the keys reached Basic";

    // Freed, then the shell announces a new taskbar (while the old icon is still there).
    windows.Release();
    PostMessageW(main_, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(WaitForTip(L"Veilcast")) << TrayTips();
    EXPECT_FALSE(TrayShowsTip(L"Veilcast (Hotkey Win + H is not available)")) << TrayTips();
    EXPECT_TRUE(HotkeyIsHeld(MOD_WIN, 'H'));
    PressKeys({VK_LWIN, 'H'});
    EXPECT_TRUE(WaitUntil([&] { return !SlideShown(); }));
    PostMessageW(main_, WM_HOTKEY, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }));
}

// --- The settings file -----------------------------------------------------------------------

// The settings file beside the program held open (as Program Files is to a presenter): the
// choice goes into the presenter's own file, the balloon says where, the file beside is left
// byte for byte, and a restart reads the presenter's file.
void FaultsTest::SettingsFileHeldOpenDuringOk() {
    const std::string settings =
        "[Veilcast]\r\nHotkey=3144\r\nHotkeyDisplayName=Win + Shift + H\r\n";
    WriteTextFile(SettingsPath(), settings);
    StartPresentation(kDeck);
    StartVeilcast();
    HANDLE lock =
        CreateFileW(SettingsPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    bool closed = ChooseF9();
    // Veilcast saves after the dialog has gone: the lock stays until its balloon shows that it
    // tried, or a busy machine's late save would find the file free.
    bool told = closed && WaitForBalloon(L"Hot-key \"F9\" is kept for you alone, in " +
                                         PresenterSettingsPath() +
                                         L": the settings file beside Veilcast could not be "
                                         L"written.");
    CloseHandle(lock);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(told) << TrayTips();
    EXPECT_EQ(ReadTextFile(SettingsPath()), std::wstring(settings.begin(), settings.end()));
    EXPECT_NE(ReadTextFile(PresenterSettingsPath()).find(L"Hotkey=120"), std::wstring::npos);
    EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey is F9)")) << TrayTips();
    EXPECT_TRUE(HotkeyIsHeld(0, VK_F9));
    PressKeys({VK_F9});
    EXPECT_TRUE(WaitSwitched(false));
    PressKeys({VK_F9});
    EXPECT_TRUE(WaitSwitched(true));
    // The presenter's file holds from then on; the file beside is still the administrator's.
    EndVeilcast();
    StartVeilcast();
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(0, VK_F9); }));
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey is F9)")) << TrayTips();
    EXPECT_EQ(ReadTextFile(SettingsPath()), std::wstring(settings.begin(), settings.end()));
}

// Neither the file beside the program nor the presenter's folder can be had: the choice holds
// for the run, and the balloon says so.
void FaultsTest::FolderWhereTheSettingsFileShouldBe() {
    ASSERT_TRUE(CreateDirectoryW(SettingsPath().c_str(), nullptr));
    RemoveDirectoryW(PresenterSettingsFolder().c_str());
    WriteTextFile(PresenterSettingsFolder(), "");
    StartPresentation(kDeck);
    StartVeilcast();
    EXPECT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
    ASSERT_TRUE(ChooseF9());
    EXPECT_TRUE(WaitForBalloon(
        L"Hot-key \"F9\" holds until Veilcast ends: the settings file could not be written."))
        << TrayTips();
    EXPECT_TRUE(GetFileAttributesW(SettingsPath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(HotkeyIsHeld(0, VK_F9));
    RemovePresenterSettings();
}

void FaultsTest::SettingsFileOfBinaryNoise() {
    std::string noise(4 << 20, '\0');
    unsigned state = 12345;
    for (char& byte : noise) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 23);
    }
    // Noise with no section header in it: nothing of it is a setting.
    for (char& byte : noise) {
        if (byte == '[') byte = ']';
    }
    WriteTextFile(SettingsPath(), noise);
    StartPresentation(kDeck);
    DWORD start = GetTickCount();
    StartVeilcast();
    DWORD startMs = GetTickCount() - start;
    EXPECT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
    EXPECT_TRUE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    EXPECT_EQ(ReadTextFile(SettingsPath()).size(), noise.size()) << "reading never writes";
    std::cout << "[ FIGURE   ] start beside a 4 MiB settings file of noise: " << startMs << " ms\n";
}

// --- Folders ---------------------------------------------------------------------------------

// A folder under which Veilcast.exe has a path of exactly `length` characters.
static std::wstring FolderForExePathOf(size_t length) {
    const size_t exe = lstrlenW(L"Veilcast.exe");
    std::wstring folder = NewScratchFolder();
    while (folder.size() + exe < length) {
        size_t room = length - exe - folder.size() - 1;
        folder += std::wstring(room < 60 ? room : 60, L'd') + L"\\";
        CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr);
    }
    return folder;
}

void FaultsTest::PathOfNearly260Characters() {
    StartPresentation(kDeck);
    // 251: the settings path is 255 long. 259, the longest that still starts: the settings path
    // is then 263 long, which the system's settings-file calls refuse to read or write.
    for (size_t length : {251u, 259u}) {
        SCOPED_TRACE("executable path of " + std::to_string(length));
        std::wstring folder = FolderForExePathOf(length);
        ASSERT_EQ(folder.size() + lstrlenW(L"Veilcast.exe"), length);
        ExpectTheChoiceKept(folder, length < 256);
        if (length < 259) EndVeilcast();
    }
}

void FaultsTest::JapaneseFolderName() {
    std::wstring folder = NewScratchFolder() + L"\x767A\x8868\x306E\x30C7\x30E2\\";  // 発表のデモ
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    StartPresentation(kDeck);
    ExpectTheChoiceKept(folder, true);
}

// --- Windows that go away, and ends, in the middle of a switch ------------------------------

void FaultsTest::SlideShowDestroyedDuringAFade() {
    StartPresentation(kDeck);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
    PostMessageW(slide_, WM_CLOSE, 0, 0);  // the stand-in then ends altogether
    EXPECT_EQ(WaitForExit(standIn_), 0u);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); })) << "the curtain stays";
    EXPECT_TRUE(IsRunning(veilcast_));
    // The presenter starts the slide show again.
    StartPresentation(kDeck);
}

void FaultsTest::CloseDuringAFade() {
    StartPresentation(kDeck);
    for (bool hiding : {true, false}) {
        SCOPED_TRACE(hiding ? "closed while hiding" : "closed while showing");
        StartVeilcast();
        if (!hiding) {
            Press();
            ASSERT_TRUE(WaitSwitched(false));
        }
        Press();
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
        EXPECT_TRUE(SlideShown());
    }
    StartVeilcast();
}

// --- Floods ----------------------------------------------------------------------------------

void FaultsTest::FloodOfPressesWithASlideShow() {
    StartPresentation(kDeck);
    StartVeilcast();
    // They run one after another, so the slide show ends as their count's parity says.
    const int presses = 5;
    DWORD start = GetTickCount();
    for (int i = 0; i < presses; ++i) Press();
    EXPECT_EQ(CountSwitches(presses), presses);
    EXPECT_TRUE(WaitSwitched(false));
    EXPECT_FALSE(WaitUntil([&] { return SlideShown(); }, 1500)) << "a press ran twice";
    std::cout << "[ FIGURE   ] " << presses << " queued presses drained in "
              << GetTickCount() - start << " ms\n";

    // An exit queued behind more presses still shows the slide show.
    for (int i = 0; i < 3; ++i) Press();
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_, 20000), 0u);
    EXPECT_TRUE(SlideShown());
    StartVeilcast();
}

void FaultsTest::FloodOfPressesWithoutASlideShow() {
    StartPresentation(L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\"");
    StartVeilcast();
    const int presses = 500;
    DWORD start = GetTickCount();
    for (int i = 0; i < presses; ++i) Press();
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_, 60000), 0u);
    std::cout << "[ FIGURE   ] " << presses
              << " presses with no slide show, then an exit: " << GetTickCount() - start << " ms\n";
    EXPECT_FALSE(IsIconic(frame_));
    Kill(standIn_);
    StartPresentation(kDeck);
    StartVeilcast();
}

void FaultsTest::SlideClassWindowsComeAndGoWhilePressesArrive() {
    const std::wstring presenterView = L"\"screenClass|Deck - Presenter View|0,0,300,200\"";
    StartPresentation(kDeck);
    Process presenter = Start(BinFolder() + L"StandInShow.exe", presenterView);
    HWND presenterWindow = WaitForWindow(L"screenClass", presenter);
    ASSERT_TRUE(presenterWindow);
    StartVeilcast();
    // New windows are listed first: each one that is not a presenter view is the slide show
    // for the presses that find it.
    const std::wstring visitors[] = {
        L"\"screenClass||10,10,200,150\"",
        L"\"screenClass|" + std::wstring(1000, L'x') + L"|20,20,200,150\"",
        L"\"screenClass|" + std::wstring(390, L'x') + L" Presenter View|30,30,200,150\"",
        L"\"screenClass|Other - Presenter View|40,40,200,150\""};
    bool presenterHidden = false;
    for (int round = 0; round < 2; ++round) {
        for (const std::wstring& visitor : visitors) {
            Process window = Start(BinFolder() + L"StandInShow.exe", visitor);
            WaitForWindow(L"screenClass", window);
            Press();
            for (DWORD start = GetTickCount(); GetTickCount() - start < 300; Sleep(5)) {
                presenterHidden = presenterHidden || !IsWindowVisible(presenterWindow);
            }
            Kill(window);
            Press();
        }
    }
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(veilcast_, 30000), 0u);
    EXPECT_FALSE(presenterHidden) << "the presenter view was taken";
    EXPECT_TRUE(IsWindowVisible(presenterWindow));
    EXPECT_TRUE(SlideShown()) << "the deck's slide show was left hidden";
    Kill(presenter);
    StartVeilcast();
}

// --- Leaks -----------------------------------------------------------------------------------

struct ObjectCounts {
    DWORD handles, gdi, user;  // zero where the system does not count them (Wine)
    int windows;
    size_t privateKiB;
};

ObjectCounts CountObjects(const Process& process) {
    ObjectCounts counts = {0, 0, 0, 0, 0};
    GetProcessHandleCount(process.handle, &counts.handles);
    counts.gdi = GetGuiResources(process.handle, GR_GDIOBJECTS);
    counts.user = GetGuiResources(process.handle, GR_USEROBJECTS);
    counts.windows = static_cast<int>(ProcessWindows(process.id).size());
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.handle, &memory, sizeof(memory));
    counts.privateKiB = memory.PagefileUsage / 1024;
    return counts;
}

void FaultsTest::ManyTrayReAddsMenusAndDialogsLeakNothing() {
    StartPresentation(kDeck);
    StartVeilcast();
    SetCursorPos(500, 400);
    auto useTheTray = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            SendMessageW(main_, WM_USER + 2, 0, 0);  // a second start
            SendMessageW(main_, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
            if (i % 5 == 0) {
                ASSERT_TRUE(OpenTrayMenu());
                PressKeys({VK_ESCAPE});
                ASSERT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
                HWND dialog = OpenConfigDialog();
                ASSERT_TRUE(dialog);
                SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
                ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
            }
        }
    };
    useTheTray(10);  // first uses load what stays loaded
    ObjectCounts before = CountObjects(veilcast_);
    useTheTray(100);
    ObjectCounts after = CountObjects(veilcast_);
    std::cout << "[ FIGURE   ] 100 rounds (200 re-adds, 20 menus, 20 dialogs) after 10 to warm up: "
                 "handles "
              << before.handles << " -> " << after.handles << ", GDI " << before.gdi << " -> "
              << after.gdi << ", USER " << before.user << " -> " << after.user
              << ", top-level windows " << before.windows << " -> " << after.windows
              << ", private memory " << before.privateKiB << " -> " << after.privateKiB << " KiB\n";
    EXPECT_LE(after.handles, before.handles + 2);
    EXPECT_LE(after.gdi, before.gdi + 2);
    EXPECT_LE(after.user, before.user + 2);
    EXPECT_EQ(after.windows, before.windows);
    // An icon leaked per re-add shows as about a mebibyte here.
    EXPECT_LE(after.privateKiB, before.privateKiB + 256);
    EXPECT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
}

// --- The presentation program ---------------------------------------------------------------

const UINT kStandInHang = WM_APP + 1;  // the stand-in's thread sleeps for wParam ms
const wchar_t kNotAnsweringBalloon[] =
    L"The slide show does not respond, so Veilcast left it as it is. Press the hotkey again when "
    L"it responds.";
const wchar_t kNotHiddenBalloon[] =
    L"The slide show could not be hidden: the presentation program may run as administrator. "
    L"Start Veilcast the same way.";

// The curtain's alpha, or 255 when it cannot be read.
static BYTE CurtainAlpha(HWND curtain) {
    BYTE alpha = 255;
    DWORD flags = 0;
    if (!GetLayeredWindowAttributes(curtain, nullptr, &alpha, &flags)) return 255;
    return alpha;
}

void FaultsTest::SlideShowThatStopsAnswering() {
    StartPresentation(kDeck);
    StartVeilcast();
    PostMessageW(slide_, kStandInHang, 7000, 0);
    DWORD_PTR result = 0;
    ASSERT_TRUE(WaitUntil([&] {
        return !SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &result);
    })) << "the stand-in did not hang";
    DWORD pressed = GetTickCount();
    Press();
    ASSERT_TRUE(SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result));
    DWORD answeredMs = GetTickCount() - pressed;
    // A sent message is answered even in the middle of a switch; the tray menu opens only once
    // the press is over and the program is back in its loop. The curtain is watched meanwhile.
    BYTE darkest = 0;
    auto watchCurtain = [&] {
        if (IsWindowVisible(main_)) darkest = std::max(darkest, CurtainAlpha(main_));
    };
    NotifyTray(WM_RBUTTONDOWN);
    bool menu = WaitUntil(
        [&] {
            watchCurtain();
            return VisibleMenu() != nullptr;
        },
        10000);
    DWORD backMs = GetTickCount() - pressed;
    EXPECT_TRUE(menu) << "no menu while the slide show hangs";
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
    bool told = WaitUntil(
        [&] {
            watchCurtain();
            return TrayShowsBalloon(kNotAnsweringBalloon);
        },
        5000);
    DWORD toldMs = GetTickCount() - pressed;
    EXPECT_TRUE(told) << TrayTips();
    EXPECT_LE(darkest, 127) << "a curtain over the hung slide show";
    EXPECT_FALSE(IsIconic(frame_)) << "the frame was minimised";
    EXPECT_TRUE(SlideShown());
    EXPECT_TRUE(TrayShowsTip(kDefaultTip)) << TrayTips();
    EXPECT_LT(backMs, 3000u) << "the press waited for the hung program";
    std::cout << "[ FIGURE   ] press on a hung slide show: Veilcast answered a WM_NULL after "
              << answeredMs << " ms, was back in its loop (tray menu open) after " << backMs
              << " ms, the balloon was there after " << toldMs << " ms\n";
    // Once the program answers again, a press switches as usual (the common check).
    EXPECT_TRUE(WaitUntil(
        [&] { return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result) != 0; },
        15000));
}

void FaultsTest::SlideShowThatRefusesTheHide() {
    StartPresentation(
        L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" "
        L"\"screenClass|Deck - Slide Show|100,80,640,480|refuse-hide\"");
    StartVeilcast();
    Press();
    EXPECT_TRUE(WaitForBalloon(kNotHiddenBalloon)) << TrayTips();
    EXPECT_TRUE(WaitSwitched(true)) << "a curtain was left over the slide show";
    EXPECT_TRUE(TrayShowsTip(kDefaultTip)) << TrayTips();
    // The presenter starts the presentation program the same way as Veilcast.
    Kill(standIn_);
    StartPresentation(kDeck);
}

// The stand-in's thread sleeps 4 s from 100 ms into a hide, after it answered the first
// question. Veilcast does not wait on it: the curtain goes within 1.5 s of the hide's deadline,
// Veilcast answers all along, the presenter is told, and the slide show ends as it was.
void FaultsTest::SlideShowBusyAfterTheQuestion() {
    StartPresentation(kDeck);
    StartVeilcast();
    DWORD pressed = GetTickCount();
    Press();
    Sleep(100);
    PostMessageW(slide_, kStandInHang, 4000, 0);
    // The hide goes out after the fade-in; its deadline is 500 ms later.
    const DWORD deadlineMs = 480 + 500 + 100;
    DWORD slowestAnswer = 0;
    DWORD_PTR result = 0;
    bool curtainGone = WaitUntil(
        [&] {
            DWORD asked = GetTickCount();
            if (SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result)) {
                slowestAnswer = std::max(slowestAnswer, GetTickCount() - asked);
            } else {
                slowestAnswer = kTimedOut;
            }
            return GetTickCount() - pressed > 300 && !IsWindowVisible(main_);
        },
        8000);
    DWORD goneMs = GetTickCount() - pressed;
    EXPECT_TRUE(curtainGone);
    EXPECT_LE(goneMs, deadlineMs + 1500) << "the curtain waited for the busy program";
    EXPECT_NE(slowestAnswer, kTimedOut) << "Veilcast did not answer during the switch";
    EXPECT_TRUE(WaitForBalloon(kNotAnsweringBalloon)) << TrayTips();
    std::cout << "[ FIGURE   ] busy after the question: curtain gone " << goneMs
              << " ms after the press, slowest answer " << slowestAnswer << " ms\n";
    // The program wakes, carries out the hide and then the show that followed it.
    EXPECT_TRUE(WaitUntil(
        [&] { return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result) != 0; },
        10000));
    Sleep(200);
    EXPECT_TRUE(SlideShown()) << "the slide show did not end as it was";
}

static bool LiveVeilcastIconLeft() {
    for (const TrayText& text : ReadTrayTexts()) {
        if (text.active && !text.balloon && text.text.rfind(L"Veilcast", 0) == 0) return true;
    }
    return false;
}

// An installer's close is sent, and arrives while the switch waits on the presentation
// program: it takes effect once the switch is over, and the slide show is shown as at rest.
void FaultsTest::CloseSentDuringAHide() {
    StartPresentation(kDeck);
    for (int round = 0; round < 4; ++round) {
        bool busy = round == 3;
        SCOPED_TRACE(busy ? "the slide show busy" : "round " + std::to_string(round + 1));
        StartVeilcast();
        Press();
        if (busy) {
            Sleep(100);
            PostMessageW(slide_, kStandInHang, 2000, 0);
            Sleep(50);
        } else {
            Sleep(150);
        }
        DWORD_PTR result = 0;
        EXPECT_TRUE(SendMessageTimeoutW(main_, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &result));
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
        EXPECT_FALSE(LiveVeilcastIconLeft()) << TrayTips();
        EXPECT_FALSE(TrayShowsBalloon(kNotHiddenBalloon)) << TrayTips();
        EXPECT_FALSE(TrayShowsBalloon(kNotAnsweringBalloon)) << TrayTips();
        EXPECT_TRUE(WaitUntil(
            [&] {
                return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result) != 0;
            },
            10000));
        Sleep(200);
        EXPECT_TRUE(SlideShown());
    }
    StartVeilcast();
}

// Veilcast Basic waits while the presentation program takes its time over a hide; a close sent
// meanwhile comes after the hide, and shows the slide show again.
void FaultsTest::BasicClosedWhileTheHideIsSlow() {
    StartPresentation(
        L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" "
        L"\"screenClass|Deck - Slide Show|100,80,640,480|slow-hide\"");
    veilcast_ = StartProgram(L"VeilcastBasic.exe");
    PostMessageW(main_, WM_HOTKEY, 0, MAKELPARAM(MOD_WIN, 'H'));
    Sleep(300);
    DWORD_PTR result = 0;
    EXPECT_TRUE(SendMessageTimeoutW(main_, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &result));
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 5000)) << "left hidden";
    EXPECT_FALSE(LiveVeilcastIconLeft()) << TrayTips();
    Kill(standIn_);
    StartPresentation(kDeck);
    StartVeilcast();
}

// Exit from the tray menu while the configuration dialog is open: the dialog goes as if
// cancelled, then the program, leaving no icon and no hotkey behind.
void FaultsTest::ExitWhileTheDialogIsOpen() {
    StartPresentation(kDeck);
    StartVeilcast();
    ASSERT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
    ASSERT_TRUE(OpenConfigDialog());
    ASSERT_TRUE(OpenTrayMenu());
    PressKeys({'X'});
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_EQ(FindWindowW(L"#32770", L"Configuration - Veilcast"), nullptr);
    EXPECT_FALSE(LiveVeilcastIconLeft()) << TrayTips();
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    StartVeilcast();
}

// The installer's close while the dialog shows its warning about a key alone: the warning and
// the dialog go, then the program.
void FaultsTest::CloseWhileTheDialogsWarningIsOpen() {
    StartPresentation(kDeck);
    StartVeilcast();
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    for (int box : {IDC_WIN, IDC_SHIFT, IDC_CTRL, IDC_ALT}) {
        SendDlgItemMessageW(dialog, box, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    const int indexOfH = 17;
    SendDlgItemMessageW(dialog, IDC_KEY, CB_SETCURSEL, indexOfH, 0);
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(
        WaitUntil([&] { return testing_windows::OwnedMessageBox(dialog, L"Veilcast"); }, 5000))
        << "no warning";
    DWORD_PTR result = 0;
    EXPECT_TRUE(SendMessageTimeoutW(main_, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &result));
    EXPECT_EQ(WaitForExit(veilcast_, 5000), 0u) << "the warning held the program";
    EXPECT_FALSE(LiveVeilcastIconLeft()) << TrayTips();
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    StartVeilcast();
}

void FaultsTest::TopMostSlideShowStaysUnderTheCurtain() {
    for (bool topMost : {false, true}) {
        SCOPED_TRACE(topMost ? "top-most slide show" : "plain slide show");
        StartPresentation(
            L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" "
            L"\"screenClass|Deck - Slide Show|100,80,640,480" +
            std::wstring(topMost ? L"|topmost" : L"") + L"\"");
        if (!IsRunning(veilcast_)) StartVeilcast();
        Press();
        ASSERT_TRUE(WaitSwitched(false));
        Press();
        // While the curtain fades out over the slide show shown again, it is what the audience
        // sees. Samples at 240 (before the fade-out, while the slide show takes the foreground)
        // and at 255 (its first step, which the slide show's activation can still overtake
        // under Wine) are counted apart; from the second step on the curtain is always on top.
        POINT centre = {(kSlideRect.left + kSlideRect.right) / 2,
                        (kSlideRect.top + kSlideRect.bottom) / 2};
        int onTop = 0, under = 0;
        int first = 0, underFirst = 0;  // before the fade-out and in its first step
        WaitUntil(
            [&] {
                if (SlideShown() && IsWindowVisible(main_)) {
                    // A step may change during the sample: it counts for the earlier one.
                    BYTE alphaBefore = CurtainAlpha(main_);
                    HWND seen = WindowFromPoint(centre);
                    BYTE alpha = std::max(alphaBefore, CurtainAlpha(main_));
                    if (!IsWindowVisible(main_)) return false;  // hidden meanwhile
                    if (alpha >= 240) {
                        ++first;
                        underFirst += seen != main_;
                    } else {
                        ++(seen == main_ ? onTop : under);
                    }
                }
                return SlideShown() && !IsWindowVisible(main_);
            },
            10000);
        std::cout << "[ FIGURE   ] fade-out over a " << (topMost ? "top-most" : "plain")
                  << " slide show: the curtain on top in " << onTop << " of " << onTop + under
                  << " samples from its second step on; the slide show on top in " << underFirst
                  << " of " << first << " samples before that\n";
        EXPECT_GT(onTop, 0);
        EXPECT_EQ(under, 0);
        EXPECT_TRUE(WaitSwitched(true));
        Kill(standIn_);
    }
    StartPresentation(kDeck);
}

void FaultsTest::NewTaskbarBringsNoBalloon() {
    StartPresentation(kDeck);
    StartVeilcast();
    ASSERT_TRUE(WaitForBalloon(L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show."))
        << TrayTips();
    // As the shell sends it when a projector with another scale is plugged in.
    PostMessageW(main_, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(WaitUntil([] { return !TrayShowsAnyBalloon(); }, 2500)) << TrayTips();
    EXPECT_FALSE(WaitUntil([] { return TrayShowsAnyBalloon(); }, 2500)) << TrayTips();
    EXPECT_TRUE(TrayShowsTip(kDefaultTip)) << TrayTips();
    // A second start still shows the balloon.
    Process second = Start(folder_ + L"Veilcast.exe");
    EXPECT_EQ(WaitForExit(second), 200u);
    EXPECT_TRUE(WaitForBalloon(L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show."))
        << TrayTips();
}

void FaultsTest::CtrlAltPrintScreenTypedOnTheKeyboard() {
    StartPresentation(kDeck);
    StartVeilcast();
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    for (int box : {IDC_WIN, IDC_SHIFT}) {
        SendDlgItemMessageW(dialog, box, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    for (int box : {IDC_CTRL, IDC_ALT}) {
        SendDlgItemMessageW(dialog, box, BM_SETCHECK, BST_CHECKED, 0);
    }
    const int indexOfPrintScreen = 67;
    SendDlgItemMessageW(dialog, IDC_KEY, CB_SETCURSEL, indexOfPrintScreen, 0);
    SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
    // The file is written once the dialog has gone.
    EXPECT_TRUE(WaitUntil(
        [&] { return ReadTextFile(SettingsPath()).find(L"Hotkey=812\r\n") != std::wstring::npos; },
        5000));
    EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey is Ctrl + Alt + PrintScreen)")) << TrayTips();
    PressKeys({VK_CONTROL, VK_MENU, VK_SNAPSHOT});
    EXPECT_TRUE(WaitSwitched(false));
    PressKeys({VK_CONTROL, VK_MENU, VK_SNAPSHOT});
    EXPECT_TRUE(WaitSwitched(true));
}

// Earlier versions stored PrintScreen as VK_PRINT, which no keyboard sends.
void FaultsTest::StoredVkPrintIsThePrintScreenKey() {
    const char stored[] = "[Veilcast]\r\nHotkey=810\r\nHotkeyDisplayName=Ctrl + Alt + Print\r\n";
    WriteTextFile(SettingsPath(), stored);
    StartPresentation(kDeck);
    StartVeilcast();
    EXPECT_TRUE(WaitForTip(L"Veilcast (Hotkey is Ctrl + Alt + Print)")) << TrayTips();
    PressKeys({VK_CONTROL, VK_MENU, VK_SNAPSHOT});
    EXPECT_TRUE(WaitSwitched(false));
    PressKeys({VK_CONTROL, VK_MENU, VK_SNAPSHOT});
    EXPECT_TRUE(WaitSwitched(true));
    EXPECT_EQ(ReadTextFile(SettingsPath()), std::wstring(stored, stored + sizeof(stored) - 1))
        << "written back before any OK";
}

void FaultsTest::SessionEndsWhileHidden() {
    StartPresentation(kDeck);
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        SCOPED_TRACE(std::string(program, program + lstrlenW(program)));
        if (IsRunning(veilcast_)) EndVeilcast();
        veilcast_ = StartProgram(program);
        Press();
        ASSERT_TRUE(WaitSwitched(false));
        // The switch is over once the program handles posted messages again: the tray menu opens
        // (a session end that comes during a switch waits for it).
        ASSERT_TRUE(OpenTrayMenu());
        PressKeys({VK_ESCAPE});
        ASSERT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
        // Log-off: the session ends, and WM_DESTROY never comes.
        DWORD_PTR mayEnd = 0;
        ASSERT_TRUE(SendMessageTimeoutW(main_, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                        SMTO_NORMAL, 5000, &mayEnd));
        EXPECT_NE(mayEnd, 0u);
        ASSERT_TRUE(SendMessageTimeoutW(main_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL,
                                        5000, &mayEnd));
        EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 2000))
            << "the slide show stays hidden after the session";
        // Windows may end the process at any moment now: a press hides nothing any more.
        bool basic = lstrcmpW(program, L"VeilcastBasic.exe") == 0;
        PostMessageW(main_, WM_HOTKEY, 0, basic ? MAKELPARAM(MOD_WIN, 'H') : kDefaultHotkeyParam);
        EXPECT_FALSE(WaitUntil([&] { return !SlideShown(); }, 1500))
            << "a press after the session's end hid the slide show";
    }
    // The copy whose session ended is done with; the check that follows gets a new one.
    EndVeilcast();
    StartVeilcast();
}

// --- Presses and ends that come close together -----------------------------------------------

const UINT kStandInAllowHide = WM_APP + 2;  // a window that refused the hide lets it through

// The text of the presenter's notice on screen; empty when none shows.
std::wstring NoticeText(const Process& veilcast) {
    HWND notice = FindProcessWindow(L"VeilcastNotice", veilcast.id);
    wchar_t text[300] = L"";
    if (notice && IsWindowVisible(notice)) GetWindowTextW(notice, text, 300);
    return text;
}

bool NoticeShown(const Process& veilcast) { return !NoticeText(veilcast).empty(); }

// After a press that could not switch, the presenter presses again once the program answers
// (or lets the hide through): that press switches, and the notice of the one before goes with it
// rather than staying over the slides for its full time.
void FaultsTest::NoticeGoesWithAPressThatSwitches() {
    const struct {
        const char* what;
        const wchar_t* options;
        const wchar_t* notice;
    } rounds[] = {{"a busy program", L"", kNotAnsweringBalloon},
                  {"a refused hide", L"|refuse-hide", kNotHiddenBalloon}};
    DWORD_PTR result = 0;
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.what);
        StartPresentation(
            L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" "
            L"\"screenClass|Deck - Slide Show|100,80,640,480" +
            std::wstring(round.options) + L"\"");
        if (!IsRunning(veilcast_)) StartVeilcast();
        bool busy = round.options[0] == L'\0';
        if (busy) {
            PostMessageW(slide_, kStandInHang, 2500, 0);
            ASSERT_TRUE(WaitUntil([&] {
                return !SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &result);
            })) << "the stand-in did not hang";
        }
        Press();
        ASSERT_TRUE(WaitUntil([&] { return NoticeShown(veilcast_); }, 5000)) << "no notice";
        EXPECT_EQ(NoticeText(veilcast_), round.notice);
        DWORD noticed = GetTickCount();
        EXPECT_TRUE(WaitSwitched(true)) << "the failed press left the slide show hidden";
        // The program answers again, or lets the hide through from now on.
        if (busy) {
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result) !=
                           0;
                },
                10000));
        } else {
            ASSERT_TRUE(
                SendMessageTimeoutW(slide_, kStandInAllowHide, 0, 0, SMTO_NORMAL, 5000, &result));
        }
        ASSERT_TRUE(NoticeShown(veilcast_)) << "the notice went before the second press";
        Press();
        EXPECT_TRUE(WaitSwitched(false)) << "the second press did not hide the slide show";
        EXPECT_TRUE(WaitUntil([&] { return !NoticeShown(veilcast_); }, 500))
            << "the notice outlived the press that switched";
        std::cout << "[ FIGURE   ] the notice of " << round.what << " went "
                  << GetTickCount() - noticed << " ms after it showed (8000 ms on its own)\n";
        Press();
        EXPECT_TRUE(WaitSwitched(true));
        Kill(standIn_);
    }
    StartPresentation(kDeck);
}

int CountVeilcastWindows() {
    int count = 0;
    for (HWND window = FindWindowExW(nullptr, nullptr, L"VEILCAST", nullptr); window;
         window = FindWindowExW(nullptr, window, L"VEILCAST", nullptr)) {
        ++count;
    }
    return count;
}

// Exit while the hidden slide show's program is busy, and a start 0.1 s later: the new copy
// waits for the one that is ending, then runs as the only copy, with the hotkey and the icon.
void FaultsTest::StartRightAfterExitWithABusyHiddenSlideShow() {
    StartPresentation(kDeck);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitSwitched(false));
    ASSERT_TRUE(OpenTrayMenu());
    PostMessageW(slide_, kStandInHang, 2000, 0);
    DWORD_PTR result = 0;
    ASSERT_TRUE(WaitUntil([&] {
        return !SendMessageTimeoutW(slide_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &result);
    })) << "the stand-in did not hang";
    PressKeys({'X'});
    DWORD exited = GetTickCount();
    Sleep(100);
    Process second = Start(folder_ + L"Veilcast.exe");
    ASSERT_TRUE(second.handle);
    EXPECT_EQ(WaitForExit(veilcast_), 0u) << "the copy that was told to end";
    DWORD endedMs = GetTickCount() - exited;
    Sleep(5000 - std::min<DWORD>(GetTickCount() - exited, 5000));
    EXPECT_TRUE(IsRunning(second)) << "nothing runs after the start";
    EXPECT_EQ(CountVeilcastWindows(), 1);
    std::cout << "[ FIGURE   ] Exit with a busy hidden slide show: that copy ended after "
              << endedMs << " ms\n";
    if (!IsRunning(second)) return;
    veilcast_ = second;
    main_ = WaitForMainWindow(veilcast_);
    ASSERT_TRUE(main_);
    EXPECT_TRUE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    EXPECT_TRUE(WaitForTip(kDefaultTip)) << TrayTips();
    // The copy that ended asked the slide show back; the program carries it out once awake.
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 10000)) << "left hidden";
}

// Twenty presses and then an installer's close, all sent while one switch runs: the close is
// kept however many presses came before it, and drops them: the program ends once that one
// switch is over (an installer gives up after 15 s), leaving the slide show shown.
void FaultsTest::FloodOfSentPressesThenACloseDuringOneSwitch() {
    StartPresentation(kDeck);
    StartVeilcast();
    Press();
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
    DWORD sending = GetTickCount();
    DWORD_PTR result = 0;
    const int presses = 20;
    for (int i = 0; i < presses; ++i) {
        EXPECT_TRUE(SendMessageTimeoutW(main_, WM_HOTKEY, 0, kDefaultHotkeyParam, SMTO_NORMAL, 5000,
                                        &result));
    }
    EXPECT_TRUE(SendMessageTimeoutW(main_, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &result));
    DWORD sentMs = GetTickCount() - sending;
    EXPECT_TRUE(IsWindowVisible(main_)) << "the switch was over before the close came";
    DWORD closed = GetTickCount();
    EXPECT_EQ(WaitForExit(veilcast_, 60000), 0u) << "the close was lost behind the presses";
    DWORD endedMs = GetTickCount() - closed;
    std::cout << "[ FIGURE   ] " << presses << " presses and a close sent in " << sentMs
              << " ms during one switch; the program ended " << endedMs << " ms after the close\n";
    // What is left of the one switch, and a second to spare; each press would take one more.
    EXPECT_LT(endedMs, 3000u) << "the presses were switched before the close";
    EXPECT_TRUE(WaitUntil([&] { return SlideShown(); }, 5000)) << "left hidden";
    EXPECT_FALSE(LiveVeilcastIconLeft()) << TrayTips();
    StartVeilcast();
}

const FaultCase kCases[] = {
    {"HotkeyHeldAtStartThenFreed", &FaultsTest::HotkeyHeldAtStartThenFreed},
    {"BasicWithWinHHeld", &FaultsTest::BasicWithWinHHeld},
    {"SettingsFileHeldOpenDuringOk", &FaultsTest::SettingsFileHeldOpenDuringOk},
    {"FolderWhereTheSettingsFileShouldBe", &FaultsTest::FolderWhereTheSettingsFileShouldBe},
    {"SettingsFileOfBinaryNoise", &FaultsTest::SettingsFileOfBinaryNoise},
    {"PathOfNearly260Characters", &FaultsTest::PathOfNearly260Characters},
    {"JapaneseFolderName", &FaultsTest::JapaneseFolderName},
    {"SlideShowDestroyedDuringAFade", &FaultsTest::SlideShowDestroyedDuringAFade},
    {"CloseDuringAFade", &FaultsTest::CloseDuringAFade},
    {"FloodOfPressesWithASlideShow", &FaultsTest::FloodOfPressesWithASlideShow},
    {"FloodOfPressesWithoutASlideShow", &FaultsTest::FloodOfPressesWithoutASlideShow},
    {"SlideClassWindowsComeAndGoWhilePressesArrive",
     &FaultsTest::SlideClassWindowsComeAndGoWhilePressesArrive},
    {"ManyTrayReAddsMenusAndDialogsLeakNothing",
     &FaultsTest::ManyTrayReAddsMenusAndDialogsLeakNothing},
    {"SlideShowThatStopsAnswering", &FaultsTest::SlideShowThatStopsAnswering},
    {"SlideShowThatRefusesTheHide", &FaultsTest::SlideShowThatRefusesTheHide},
    {"SlideShowBusyAfterTheQuestion", &FaultsTest::SlideShowBusyAfterTheQuestion},
    {"CloseSentDuringAHide", &FaultsTest::CloseSentDuringAHide},
    {"BasicClosedWhileTheHideIsSlow", &FaultsTest::BasicClosedWhileTheHideIsSlow},
    {"ExitWhileTheDialogIsOpen", &FaultsTest::ExitWhileTheDialogIsOpen},
    {"CloseWhileTheDialogsWarningIsOpen", &FaultsTest::CloseWhileTheDialogsWarningIsOpen},
    {"TopMostSlideShowStaysUnderTheCurtain", &FaultsTest::TopMostSlideShowStaysUnderTheCurtain},
    {"NewTaskbarBringsNoBalloon", &FaultsTest::NewTaskbarBringsNoBalloon},
    {"CtrlAltPrintScreenTypedOnTheKeyboard", &FaultsTest::CtrlAltPrintScreenTypedOnTheKeyboard},
    {"StoredVkPrintIsThePrintScreenKey", &FaultsTest::StoredVkPrintIsThePrintScreenKey},
    {"SessionEndsWhileHidden", &FaultsTest::SessionEndsWhileHidden},
    {"NoticeGoesWithAPressThatSwitches", &FaultsTest::NoticeGoesWithAPressThatSwitches},
    {"StartRightAfterExitWithABusyHiddenSlideShow",
     &FaultsTest::StartRightAfterExitWithABusyHiddenSlideShow},
    {"FloodOfSentPressesThenACloseDuringOneSwitch",
     &FaultsTest::FloodOfSentPressesThenACloseDuringOneSwitch},
};

TEST_P(FaultsTest, NothingIsLostAndTheProgramStillSwitches) {
    (this->*GetParam().run)();
    if (HasFatalFailure()) return;
    ExpectStillSwitches();
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace e2e
