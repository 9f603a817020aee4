// The Configuration command in-process: the real dialog from the resources, driven from a
// second thread, a real INI file, and the tray calls recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "app/app_state.h"
#include "app/resource.h"
#include "common/message_box.h"
#include "doubles/fake_desktop.h"
#include "doubles/recording_shell.h"
#include "settings/config_dialog.h"
#include "settings/hotkey_setting.h"

namespace {

constexpr int kIndexOfH = 17, kIndexOfF9 = 44, kIndexOfPrintScreen = 67;

// The message box the dialog owns, once it shows (within `timeoutMs`), or null.
HWND WaitForWarningOf(HWND dialog, DWORD timeoutMs = 5000) {
    DWORD start = GetTickCount();
    do {
        if (HWND box = testing_windows::OwnedMessageBox(dialog, L"Veilcast")) return box;
        Sleep(5);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        fake::ShellCalls().clear();
        g_instance = GetModuleHandleW(nullptr);
        lstrcpyW(g_titleText, L"Veilcast");
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + L"veilcast-dialog-" +
                std::to_wstring(GetCurrentProcessId()) + L".ini";
        DeleteFileW(path_.c_str());
        lstrcpyW(g_settingsPath, path_.c_str());
        g_hotkeyHeld = true;
        g_settingsUnsaved = false;
    }
    void TearDown() override { DeleteFileW(path_.c_str()); }

    void Setting(int code, const wchar_t* name) {
        g_hotkeySetting.hotkeyCode = code;
        lstrcpyW(g_hotkeySetting.hotkeyDisplayName, name);
    }
    // Runs the command while `drive` works the dialog from another thread, then ends it with
    // `button`.
    void Run(const std::function<void(HWND)>& drive, int button) {
        std::thread driver([&] {
            HWND dialog = nullptr;
            for (int i = 0; i < 1000 && !(dialog && GetDlgItem(dialog, IDC_KEY)); ++i) {
                Sleep(5);
                dialog = FindWindowW(L"#32770", L"Configuration - Veilcast");
            }
            if (!dialog) return;
            drive(dialog);
            // Posted, so that a warning the button brings up cannot hold this thread.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
            for (int i = 0; i < 200 && IsWindow(dialog); ++i) Sleep(5);
            if (HWND box = WaitForWarningOf(dialog, 0)) {
                unexpectedWarning_ = true;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(5);
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        });
        unexpectedWarning_ = false;
        RunConfiguration(fake::MainWindow());
        driver.join();
        EXPECT_FALSE(unexpectedWarning_) << "the last press brought up a warning";
    }
    // What a button sends its dialog when it is clicked.
    static void Press(HWND dialog, int button) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    }
    std::string File() {
        std::ifstream file(path_.c_str(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Choose(HWND dialog, bool win, bool shift, bool ctrl, bool alt, int key) {
        SendDlgItemMessageW(dialog, IDC_WIN, BM_SETCHECK, win, 0);
        SendDlgItemMessageW(dialog, IDC_SHIFT, BM_SETCHECK, shift, 0);
        SendDlgItemMessageW(dialog, IDC_CTRL, BM_SETCHECK, ctrl, 0);
        SendDlgItemMessageW(dialog, IDC_ALT, BM_SETCHECK, alt, 0);
        SendDlgItemMessageW(dialog, IDC_KEY, CB_SETCURSEL, key, 0);
    }
    std::wstring path_;
    bool unexpectedWarning_ = false;
};

TEST_F(ConfigurationTest, UnchangedOkWritesBothKeysAgainAndLeavesTheIconAlone) {
    Setting(3144, L"edited by hand");
    Run([](HWND) {}, IDOK);
    EXPECT_NE(File().find("Hotkey=3144"), std::string::npos) << File();
    // The name is composed anew from the dialog, and shown only from the next add on.
    EXPECT_NE(File().find("HotkeyDisplayName=Win + Shift + H"), std::string::npos) << File();
    EXPECT_TRUE(fake::ShellCalls().empty());
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"UnregisterHotKey(main,0)",
                                                       "RegisterHotKey(main,0,16396,72)"}));
}

TEST_F(ConfigurationTest, CodeWithBitsAbove15IsReAddedAfterAnUnchangedOk) {
    Setting(3144 + 65536, L"Win + Shift + H");
    Run([](HWND) {}, IDOK);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 3144);
    EXPECT_NE(File().find("Hotkey=3144\r\n"), std::string::npos) << File();
    ASSERT_EQ(fake::ShellCalls().size(), 2u);
    EXPECT_EQ(fake::ShellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(fake::ShellCalls()[1].message, static_cast<DWORD>(NIM_ADD));
}

TEST_F(ConfigurationTest, ChangedCodeReAddsTheIconNamingTheNewHotkey) {
    Setting(3144, L"Win + Shift + H");
    Run([](HWND dialog) { Choose(dialog, false, false, false, false, kIndexOfF9); }, IDOK);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 120);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"F9");
    ASSERT_EQ(fake::ShellCalls().size(), 2u);
    EXPECT_STREQ(fake::ShellCalls()[1].data.szTip, L"Veilcast (Hotkey is F9)");
    EXPECT_STREQ(fake::ShellCalls()[1].data.szInfo,
                 L"Enter hot-key \"F9\" to Show or Hide Slide-show.");
    EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"0,120"});
}

TEST_F(ConfigurationTest, PrintScreenIsTheKeyTheKeyboardSends) {
    Setting(3144, L"Win + Shift + H");
    Run([](HWND dialog) { Choose(dialog, false, false, true, true, kIndexOfPrintScreen); }, IDOK);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 812);  // Ctrl + Alt with VK_SNAPSHOT
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + PrintScreen");
    EXPECT_NE(File().find("Hotkey=812\r\n"), std::string::npos) << File();
    EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"3,44"});
}

TEST_F(ConfigurationTest, AStoredVkPrintOpensWithPrintScreenChosenAndOkStoresTheRightKey) {
    const char stored[] = "[Veilcast]\r\nHotkey=810\r\nHotkeyDisplayName=Ctrl + Alt + Print\r\n";
    {
        std::ofstream file(path_.c_str(), std::ios::binary);
        file << stored;
    }
    ReadHotkeySetting(g_settingsPath);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 812);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + Print");
    EXPECT_EQ(File(), stored) << "nothing is written back before an OK";
    LRESULT selected = CB_ERR;
    Run(
        [&](HWND dialog) {
            selected = SendDlgItemMessageW(dialog, IDC_KEY, CB_GETCURSEL, 0, 0);
            // Without a selection OK would be refused and leave the dialog open.
            if (selected == CB_ERR) Press(dialog, IDCANCEL);
        },
        IDOK);
    EXPECT_EQ(selected, kIndexOfPrintScreen);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 812);
    EXPECT_NE(File().find("Hotkey=812\r\n"), std::string::npos) << File();
    EXPECT_NE(File().find("HotkeyDisplayName=Ctrl + Alt + PrintScreen\r\n"), std::string::npos)
        << File();
    EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"3,44"});
}

constexpr int kIndexOfSpace = 52, kIndexOfRight = 60, kIndexOfPageDown = 64, kIndexOfCapsLock = 70;
constexpr int kIndexOfScrollLock = 68, kIndexOfNumLock = 69;

TEST_F(ConfigurationTest, AKeyThatTypesOrMovesIsRefusedAloneWithAWarningAndTheDialogStaysAsChosen) {
    const struct {
        const char* what;
        int index;
    } cases[] = {{"H", kIndexOfH},
                 {"Space", kIndexOfSpace},
                 {"Right", kIndexOfRight},
                 {"Page Down", kIndexOfPageDown},
                 {"CapsLock", kIndexOfCapsLock},
                 {"NumLock", kIndexOfNumLock}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        fake::ShellCalls().clear();
        Setting(3144, L"Win + Shift + H");
        std::vector<std::wstring> texts;
        bool boxFound = false, openAfterTheBox = false;
        LRESULT selectedAfter = CB_ERR;
        LRESULT ticksAfter = 0;
        Run(
            [&](HWND dialog) {
                Choose(dialog, false, false, false, false, c.index);
                // Posted: the warning holds the dialog's thread until it is closed.
                PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                HWND box = WaitForWarningOf(dialog);
                boxFound = box != nullptr;
                if (!box) return;
                texts = testing_windows::StaticTexts(box);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                for (int i = 0; i < 1000 && IsWindow(box); ++i) Sleep(5);
                openAfterTheBox = IsWindow(dialog) && IsWindowEnabled(dialog);
                selectedAfter = SendDlgItemMessageW(dialog, IDC_KEY, CB_GETCURSEL, 0, 0);
                for (int id : {IDC_WIN, IDC_SHIFT, IDC_CTRL, IDC_ALT})
                    ticksAfter += SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0);
            },
            IDCANCEL);
        ASSERT_TRUE(boxFound);
        EXPECT_EQ(texts, std::vector<std::wstring>{L"Tick Win, Shift, Ctrl or Alt as well: alone, "
                                                   L"only F1 to F16, PrintScreen and ScrollLock "
                                                   L"can be the hotkey."});
        EXPECT_TRUE(openAfterTheBox);
        EXPECT_EQ(selectedAfter, c.index);
        EXPECT_EQ(ticksAfter, 0);
        // Nothing stored, written or registered but the hotkey from before.
        EXPECT_EQ(g_hotkeySetting.hotkeyCode, 3144);
        EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Win + Shift + H");
        EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"12,72"});
        EXPECT_TRUE(fake::ShellCalls().empty());
    }
}

TEST_F(ConfigurationTest, AKeyThatTypesNothingStandsAloneAndATypingKeyWithAModifier) {
    const struct {
        const char* what;
        bool alt;
        int index;
        int code;
        const wchar_t* name;
    } cases[] = {{"ScrollLock alone", false, kIndexOfScrollLock, 0x91, L"ScrollLock"},
                 {"F9 alone", false, kIndexOfF9, 120, L"F9"},
                 {"Alt + CapsLock", true, kIndexOfCapsLock, 0x114, L"Alt + CapsLock"},
                 {"Alt + NumLock", true, kIndexOfNumLock, 0x190, L"Alt + NumLock"},
                 {"Alt + Space", true, kIndexOfSpace, 288, L"Alt + Space"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        Setting(3144, L"Win + Shift + H");
        Run([&](HWND dialog) { Choose(dialog, false, false, false, c.alt, c.index); }, IDOK);
        EXPECT_EQ(g_hotkeySetting.hotkeyCode, c.code);
        EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, c.name);
        EXPECT_NE(File().find("Hotkey=" + std::to_string(c.code) + "\r\n"), std::string::npos)
            << File();
    }
}

TEST_F(ConfigurationTest, CancelChangesNothingAndRegistersTheSameCodeAgain) {
    Setting(884, L"Ctrl + Alt + F5");
    Run([](HWND dialog) { Choose(dialog, true, true, false, false, kIndexOfH); }, IDCANCEL);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 884);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + F5");
    EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(fake::ShellCalls().empty());
    EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"3,116"});
}

TEST_F(ConfigurationTest, RefusedOkStoresNothing) {
    Setting(0x0C40, L"stored name");
    Run(
        [](HWND dialog) {
            Press(dialog, IDOK);
            EXPECT_TRUE(IsWindow(dialog)) << "still open after the refused OK";
        },
        IDCANCEL);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 0x0C40);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"stored name");
    EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ConfigurationTest, OnlyWholeWParamButtonCommandsAreHandled) {
    Setting(3144, L"Win + Shift + H");
    Run(
        [](HWND dialog) {
            // IDOK with a notification code in the high word is not OK.
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, 1), 0);
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 1), 0);
            Sleep(100);
            EXPECT_TRUE(IsWindow(dialog));
        },
        IDCANCEL);
    EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

enum class SettingsFile { Writable, HeldOpen, NoPath };

struct OutcomeCase {
    const char* what;
    bool heldBefore;
    bool unsavedBefore;
    bool refused;  // the registration after the dialog fails
    SettingsFile file;
    int button;
    bool chooseF9;
    // An empty tip: the icon is left alone.
    const wchar_t* tip;
    const wchar_t* balloon;
    DWORD flags;
};

const wchar_t kOldTip[] = L"Veilcast (Hotkey is Win + Shift + H)";
const wchar_t kOldBalloon[] = L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show.";
const wchar_t kUnsavedOld[] =
    L"Hot-key \"Win + Shift + H\" holds until Veilcast ends: the settings file could not be "
    L"written.";

const OutcomeCase kOutcomes[] = {
    {"unchanged OK, written: icon left alone", true, false, false, SettingsFile::Writable, IDOK,
     false, L"", L"", 0},
    {"F9, written", true, false, false, SettingsFile::Writable, IDOK, true,
     L"Veilcast (Hotkey is F9)", L"Enter hot-key \"F9\" to Show or Hide Slide-show.", NIIF_NONE},
    {"F9, file held open by another program", true, false, false, SettingsFile::HeldOpen, IDOK,
     true, L"Veilcast (Hotkey is F9)",
     L"Hot-key \"F9\" holds until Veilcast ends: the settings file could not be written.",
     NIIF_WARNING},
    {"unchanged OK, file held open: told all the same", true, false, false, SettingsFile::HeldOpen,
     IDOK, false, kOldTip, kUnsavedOld, NIIF_WARNING},
    {"a second failed save: told again", true, true, false, SettingsFile::HeldOpen, IDOK, false,
     kOldTip, kUnsavedOld, NIIF_WARNING},
    {"unchanged OK, no settings path", true, false, false, SettingsFile::NoPath, IDOK, false,
     kOldTip, kUnsavedOld, NIIF_WARNING},
    {"F9 refused and not written: not available wins", true, false, true, SettingsFile::HeldOpen,
     IDOK, true, L"Veilcast (Hotkey F9 is not available)",
     L"Hot-key \"F9\" cannot be used: another program or Windows holds it. Choose another one in "
     L"Configuration.",
     NIIF_WARNING},
    {"Cancel, the combination freed meanwhile", false, false, false, SettingsFile::Writable,
     IDCANCEL, false, kOldTip, kOldBalloon, NIIF_NONE},
    {"Cancel, still refused: icon left alone", false, false, true, SettingsFile::Writable, IDCANCEL,
     false, L"", L"", 0},
    {"unchanged OK written after a failed save: warning withdrawn", true, true, false,
     SettingsFile::Writable, IDOK, false, kOldTip, kOldBalloon, NIIF_NONE},
    {"Cancel after a failed save: icon left alone", true, true, false, SettingsFile::Writable,
     IDCANCEL, false, L"", L"", 0},
};

TEST_F(ConfigurationTest, TheIconTellsEachOutcomeThePresenterMustKnow) {
    const std::string before = "[Veilcast]\r\nHotkey=3144\r\nHotkeyDisplayName=Win + Shift + H\r\n";
    for (const OutcomeCase& c : kOutcomes) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        fake::ShellCalls().clear();
        Setting(3144, L"Win + Shift + H");
        g_hotkeyHeld = c.heldBefore;
        g_settingsUnsaved = c.unsavedBefore;
        {
            std::ofstream file(path_.c_str(), std::ios::binary);
            file << before;
        }
        HANDLE lock = INVALID_HANDLE_VALUE;
        if (c.file == SettingsFile::HeldOpen) {
            lock = CreateFileW(path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(lock, INVALID_HANDLE_VALUE);
        }
        if (c.file == SettingsFile::NoPath) g_settingsPath[0] = L'\0';
        fake::RefuseHotkeys(c.refused);

        Run(
            [&](HWND dialog) {
                if (c.chooseF9) Choose(dialog, false, false, false, false, kIndexOfF9);
            },
            c.button);
        if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
        lstrcpyW(g_settingsPath, path_.c_str());

        // The registration always comes before the icon; a refused one is tried a second time,
        // without the no-repeat flag.
        const std::vector<std::string>& calls = fake::Calls();
        const size_t registrations = c.refused ? 2 : 1;
        ASSERT_GE(calls.size(), 1 + registrations);
        EXPECT_EQ(calls[0], "UnregisterHotKey(main,0)");
        for (size_t i = 1; i <= registrations; ++i)
            EXPECT_EQ(calls[i].substr(0, 15), "RegisterHotKey(");
        EXPECT_EQ(g_hotkeyHeld, !c.refused);
        if (c.file == SettingsFile::HeldOpen)
            EXPECT_EQ(File(), before) << "unchanged byte for byte";
        if (c.file != SettingsFile::Writable && c.button == IDOK) EXPECT_TRUE(g_settingsUnsaved);
        if (c.tip[0] == L'\0') {
            EXPECT_TRUE(fake::ShellCalls().empty());
            EXPECT_EQ(calls.size(), 1 + registrations);
            continue;
        }
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 1 + static_cast<long>(registrations),
                                           calls.end()),
                  (std::vector<std::string>{"NotifyShell(delete)", "NotifyShell(add)"}));
        ASSERT_EQ(fake::ShellCalls().size(), 2u);
        const NOTIFYICONDATAW& added = fake::ShellCalls()[1].data;
        EXPECT_STREQ(added.szTip, c.tip);
        EXPECT_STREQ(added.szInfo, c.balloon);
        EXPECT_EQ(added.dwInfoFlags, c.flags);
    }
}

}  // namespace
