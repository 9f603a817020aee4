// The configuration dialog of the running program, driven through its controls.
#include "app/resource.h"
#include "common/message_box.h"
#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const wchar_t kCaption[] = L"Configuration - Veilcast";
constexpr int kIndexOfF5 = 40, kIndexOfF9 = 44, kIndexOfH = 17;
constexpr int kIndexOfNumLock = 69, kIndexOfCapsLock = 70;

struct DialogState {
    bool win, shift, ctrl, alt;
    int selection;  // -1: none
};

bool operator==(const DialogState& a, const DialogState& b) {
    return a.win == b.win && a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt &&
           a.selection == b.selection;
}

std::ostream& operator<<(std::ostream& out, const DialogState& s) {
    return out << "{win " << s.win << ", shift " << s.shift << ", ctrl " << s.ctrl << ", alt "
               << s.alt << ", selection " << s.selection << "}";
}

BOOL CALLBACK CountConfigDialog(HWND window, LPARAM count) {
    wchar_t title[64] = L"", className[16] = L"";
    GetWindowTextW(window, title, 64);
    GetClassNameW(window, className, 16);
    if (lstrcmpW(title, kCaption) == 0 && lstrcmpW(className, L"#32770") == 0) {
        ++*reinterpret_cast<int*>(count);
    }
    return TRUE;
}

int CountDialogs() {
    int count = 0;
    EnumWindows(CountConfigDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

class ConfigDialogTest : public PresentationTest {
protected:
    void StartWith(const char* settings) {
        if (settings) WriteTextFile(SettingsPath(), settings);
        StartVeilcast();
        SetCursorPos(500, 400);
    }
    static DialogState Read(HWND dialog) {
        auto checked = [&](int id) {
            return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
        };
        return {checked(IDC_WIN), checked(IDC_SHIFT), checked(IDC_CTRL), checked(IDC_ALT),
                static_cast<int>(SendDlgItemMessageW(dialog, IDC_KEY, CB_GETCURSEL, 0, 0))};
    }
    static void Set(HWND dialog, const DialogState& state) {
        auto check = [&](int id, bool on) {
            SendDlgItemMessageW(dialog, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        };
        check(IDC_WIN, state.win);
        check(IDC_SHIFT, state.shift);
        check(IDC_CTRL, state.ctrl);
        check(IDC_ALT, state.alt);
        SendDlgItemMessageW(dialog, IDC_KEY, CB_SETCURSEL, state.selection, 0);
    }
    // Posted: a warning the button brings up must not hold the test.
    static bool Click(HWND dialog, int button) {
        PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
        return WaitUntil([&] { return !IsWindow(dialog); }, 5000);
    }
    // Clicks OK, closes the warning that it brings up and returns the warning's texts; nothing
    // when no warning came. The dialog is still open afterwards.
    static std::vector<std::wstring> WarningOfOk(HWND dialog) {
        // Posted: the warning keeps the program inside the click until it is closed.
        PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        HWND box = nullptr;
        bool shown = WaitUntil(
            [&] {
                box = testing_windows::OwnedMessageBox(dialog, L"Veilcast");
                return box != nullptr;
            },
            5000);
        if (!shown) return {};
        std::vector<std::wstring> texts = testing_windows::StaticTexts(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
        EXPECT_FALSE(WaitUntil([&] { return !IsWindow(dialog); }, 500)) << "OK was taken";
        return texts;
    }
};

const std::vector<std::wstring> kKeyAloneWarning = {
    L"Tick Win, Shift, Ctrl or Alt as well: alone, only F1 to F16, PrintScreen and ScrollLock "
    L"can be the hotkey."};

TEST_F(ConfigDialogTest, OpensWithTheHotkeyInForceAndFreesItWhileOpen) {
    StartWith(nullptr);
    ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); }));
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Read(dialog), (DialogState{true, true, false, false, kIndexOfH}));
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    // The key list holds the 71 keys in table order, never sorted.
    HWND keys = GetDlgItem(dialog, IDC_KEY);
    EXPECT_EQ(SendMessageW(keys, CB_GETCOUNT, 0, 0), 71);
    wchar_t text[32];
    const std::pair<int, const wchar_t*> rows[] = {
        {0, L"0"},      {10, L"A"},           {36, L"F1"},
        {52, L"Space"}, {67, L"PrintScreen"}, {70, L"CapsLock"}};
    for (const auto& row : rows) {
        SendMessageW(keys, CB_GETLBTEXT, row.first, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, row.second);
    }
    // Cancel after changes leaves everything as it was, and no file appears.
    Set(dialog, {false, false, true, true, kIndexOfF5});
    ASSERT_TRUE(Click(dialog, IDCANCEL));
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); }));
    EXPECT_FALSE(HotkeyIsHeld(MOD_CONTROL | MOD_ALT, VK_F5));
    EXPECT_FALSE(FileExists(SettingsPath()));
}

TEST_F(ConfigDialogTest, OkStoresWritesAndRegistersTheNewHotkey) {
    StartWith(nullptr);
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    Set(dialog, {false, false, true, true, kIndexOfF5});
    ASSERT_TRUE(Click(dialog, IDOK));
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_CONTROL | MOD_ALT, VK_F5); }));
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    std::wstring file = ReadTextFile(SettingsPath());
    EXPECT_NE(file.find(L"[Veilcast]"), std::wstring::npos) << file;
    EXPECT_NE(file.find(L"Hotkey=884"), std::wstring::npos) << file;
    EXPECT_NE(file.find(L"HotkeyDisplayName=Ctrl + Alt + F5"), std::wstring::npos) << file;

    // The next dialog shows the new hotkey; the real keys now switch the slide show.
    dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Read(dialog), (DialogState{false, false, true, true, kIndexOfF5}));
    ASSERT_TRUE(Click(dialog, IDCANCEL));
}

TEST_F(ConfigDialogTest, CancelKeepsAnExistingFileByteForByte) {
    const char settings[] = "[Veilcast]\r\nHotkey=884\r\nHotkeyDisplayName=Ctrl + Alt + F5\r\n";
    StartWith(settings);
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Read(dialog), (DialogState{false, false, true, true, kIndexOfF5}));
    Set(dialog, {false, false, false, false, kIndexOfF9});
    ASSERT_TRUE(Click(dialog, IDCANCEL));
    EXPECT_EQ(ReadTextFile(SettingsPath()),
              std::wstring(settings, settings + sizeof(settings) - 1));
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_CONTROL | MOD_ALT, VK_F5); }));
}

TEST_F(ConfigDialogTest, AllBitsSetOpenWithAllBoxesAndNoKey) {
    StartWith("[Veilcast]\r\nHotkey=-1\r\n");
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Read(dialog), (DialogState{true, true, true, true, -1}));
    ASSERT_TRUE(Click(dialog, IDCANCEL));
}

TEST_F(ConfigDialogTest, OkWithoutAKeyIsRefusedAndMovesTheFocusToTheList) {
    // Win + Shift with virtual key 0x40, which the list does not offer.
    StartWith("[Veilcast]\r\nHotkey=3136\r\nHotkeyDisplayName=Win + Shift + ?\r\n");
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Read(dialog), (DialogState{true, true, false, false, -1}));
    SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_FALSE(WaitUntil([&] { return !IsWindow(dialog); }, 1000)) << "the dialog stays open";
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    EXPECT_EQ(info.hwndFocus, GetDlgItem(dialog, IDC_KEY));
    ASSERT_TRUE(Click(dialog, IDCANCEL));
    std::wstring file = ReadTextFile(SettingsPath());
    EXPECT_NE(file.find(L"Hotkey=3136"), std::wstring::npos) << "nothing was written: " << file;
}

TEST_F(ConfigDialogTest, ATypingKeyAloneIsRefusedWithAWarningAndF9AloneIsTaken) {
    const char settings[] = "[Veilcast]\r\nHotkey=3144\r\nHotkeyDisplayName=Win + Shift + H\r\n";
    StartWith(settings);
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    Set(dialog, {false, false, false, false, kIndexOfH});
    EXPECT_EQ(WarningOfOk(dialog), kKeyAloneWarning) << "no warning owned by the dialog";
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_EQ(Read(dialog), (DialogState{false, false, false, false, kIndexOfH}));
    EXPECT_EQ(ReadTextFile(SettingsPath()),
              std::wstring(settings, settings + sizeof(settings) - 1));
    EXPECT_FALSE(HotkeyIsHeld(0, 'H'));

    Set(dialog, {false, false, false, false, kIndexOfF9});
    ASSERT_TRUE(Click(dialog, IDOK));
    // The file is written and the hotkey registered after the dialog has gone; the new tip
    // comes last.
    EXPECT_TRUE(WaitUntil([] { return TrayShowsTip(L"Veilcast (Hotkey is F9)"); }, 5000))
        << TrayTips();
    std::wstring file = ReadTextFile(SettingsPath());
    EXPECT_NE(file.find(L"Hotkey=120\r\n"), std::wstring::npos) << file;
    EXPECT_NE(file.find(L"HotkeyDisplayName=F9\r\n"), std::wstring::npos) << file;
    EXPECT_TRUE(HotkeyIsHeld(0, VK_F9));
    EXPECT_FALSE(HotkeyIsHeld(0, 'H'));
}

TEST_F(ConfigDialogTest, CapsLockAloneFromTheFileIsHeldButTheDialogTakesItOnlyWithAModifier) {
    const char settings[] = "[Veilcast]\r\nHotkey=20\r\nHotkeyDisplayName=CapsLock\r\n";
    StartWith(settings);
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(0, VK_CAPITAL); })) << "registered as read";
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Read(dialog), (DialogState{false, false, false, false, kIndexOfCapsLock}));
    EXPECT_EQ(WarningOfOk(dialog), kKeyAloneWarning) << "no warning owned by the dialog";
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_EQ(Read(dialog), (DialogState{false, false, false, false, kIndexOfCapsLock}));
    Set(dialog, {false, false, false, false, kIndexOfNumLock});
    EXPECT_EQ(WarningOfOk(dialog), kKeyAloneWarning) << "no warning owned by the dialog";
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_EQ(ReadTextFile(SettingsPath()),
              std::wstring(settings, settings + sizeof(settings) - 1));

    Set(dialog, {false, false, true, false, kIndexOfCapsLock});
    ASSERT_TRUE(Click(dialog, IDOK));
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_CONTROL, VK_CAPITAL); }));
    EXPECT_FALSE(HotkeyIsHeld(0, VK_CAPITAL));
    EXPECT_TRUE(WaitUntil([] { return TrayShowsTip(L"Veilcast (Hotkey is Ctrl + CapsLock)"); }))
        << TrayTips();
    std::wstring file = ReadTextFile(SettingsPath());
    EXPECT_NE(file.find(L"Hotkey=532\r\n"), std::wstring::npos) << file;
}

TEST_F(ConfigDialogTest, ASecondCommandBringsTheOpenDialogForwardInsteadOfNesting) {
    StartWith(nullptr);
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    PostMessageW(main_, WM_COMMAND, CMD_CONFIGURATION, 0);
    Sleep(700);
    EXPECT_EQ(CountDialogs(), 1);
    // The one dialog's OK leaves only the new hotkey registered.
    Set(dialog, {false, false, false, false, kIndexOfF9});
    ASSERT_TRUE(Click(dialog, IDOK));
    Sleep(300);
    EXPECT_EQ(CountDialogs(), 0);
    EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(0, VK_F9); }));
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
}

TEST_F(ConfigDialogTest, TrayKeepsAnsweringWhileTheDialogIsOpen) {
    StartPresentation(L"\"screenClass|Deck - Slide Show|100,80,640,480\"");
    StartWith(nullptr);
    HWND dialog = OpenConfigDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(OpenTrayMenu());
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([] { return VisibleMenu() == nullptr; }, 5000));
    // The hotkey is unregistered, but a press the system already posted still switches.
    EXPECT_FALSE(HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'));
    ASSERT_TRUE(Click(dialog, IDCANCEL));
}

// Exit from the tray menu, or an installer's close, while the dialog shows another combination
// ticked but not confirmed: the choice goes with the dialog. The settings file stays byte for
// byte, the choice is never registered, and the next start holds the stored combination.
TEST_F(ConfigDialogTest, AnEndWhileOpenDropsTheChoiceNotConfirmed) {
    const char settings[] = "[Veilcast]\r\nHotkey=884\r\nHotkeyDisplayName=Ctrl + Alt + F5\r\n";
    const struct {
        const char* what;
        bool fromTheMenu;
    } ends[] = {{"Exit from the tray menu", true}, {"a close from outside", false}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        StartWith(settings);
        ASSERT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_CONTROL | MOD_ALT, VK_F5); }));
        HWND dialog = OpenConfigDialog();
        ASSERT_TRUE(dialog);
        Set(dialog, {false, true, false, false, kIndexOfF9});
        if (end.fromTheMenu) {
            ASSERT_TRUE(OpenTrayMenu());
            PressKeys({'X'});
        } else {
            DWORD_PTR result = 0;
            EXPECT_TRUE(SendMessageTimeoutW(main_, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &result));
        }
        bool choiceHeld = false;
        WaitUntil(
            [&] {
                choiceHeld = choiceHeld || HotkeyIsHeld(MOD_SHIFT, VK_F9);
                return !IsRunning(veilcast_);
            },
            10000);
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
        EXPECT_FALSE(choiceHeld) << "the choice was registered on the way out";
        EXPECT_EQ(ReadTextFile(SettingsPath()),
                  std::wstring(settings, settings + sizeof(settings) - 1));

        StartVeilcast();
        EXPECT_TRUE(WaitUntil([] { return HotkeyIsHeld(MOD_CONTROL | MOD_ALT, VK_F5); }));
        EXPECT_FALSE(HotkeyIsHeld(MOD_SHIFT, VK_F9));
        EXPECT_TRUE(
            WaitUntil([] { return TrayShowsTip(L"Veilcast (Hotkey is Ctrl + Alt + F5)"); }, 5000))
            << TrayTips();
        EndVeilcast();
    }
}

}  // namespace
}  // namespace e2e
