// The Configuration command in-process: the real dialog from the resources, driven from a
// second thread, a real INI file, and the tray calls recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "app/app_state.h"
#include "app/resource.h"
#include "doubles/fake_desktop.h"
#include "doubles/recording_shell.h"
#include "settings/config_dialog.h"
#include "settings/hotkey_setting.h"

namespace {

constexpr int kIndexOfH = 17, kIndexOfF9 = 44, kIndexOfPrintScreen = 67;

class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        fake::ShellCalls().clear();
        g_instance = GetModuleHandleW(nullptr);
        lstrcpyW(g_titleText, L"Veilcast");
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + L"veilcast-dialog-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
        DeleteFileW(path_.c_str());
        lstrcpyW(g_settingsPath, path_.c_str());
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
            Press(dialog, button);
        });
        RunConfiguration(fake::MainWindow());
        driver.join();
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
};

TEST_F(ConfigurationTest, UnchangedOkWritesBothKeysAgainAndLeavesTheIconAlone) {
    Setting(3144, L"edited by hand");
    Run([](HWND) {}, IDOK);
    EXPECT_NE(File().find("Hotkey=3144"), std::string::npos) << File();
    // The name is composed anew from the dialog, and shown only from the next add on.
    EXPECT_NE(File().find("HotkeyDisplayName=Win + Shift + H"), std::string::npos) << File();
    EXPECT_TRUE(fake::ShellCalls().empty());
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"UnregisterHotKey(main,0)", "RegisterHotKey(main,0,12,72)"}));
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
    EXPECT_STREQ(fake::ShellCalls()[1].data.szInfo, L"Enter hot-key \"F9\" to Show or Hide Slide-show.");
    EXPECT_EQ(fake::Hotkeys(), std::vector<std::string>{"0,120"});
}

TEST_F(ConfigurationTest, PrintScreenIsVkPrint) {
    Setting(3144, L"Win + Shift + H");
    Run([](HWND dialog) { Choose(dialog, true, false, false, true, kIndexOfPrintScreen); }, IDOK);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, (MOD_WIN | MOD_ALT) << 8 | 0x2A);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Win + Alt + PrintScreen");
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

}  // namespace
