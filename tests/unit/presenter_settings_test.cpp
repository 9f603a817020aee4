// The presenter's own settings file beside the administrator's, against real INI files: which
// one is read, where a choice goes when the file beside the program cannot be written, and that
// the file beside the program is never written then.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/app_state.h"
#include "doubles/fake_desktop.h"
#include "settings/hotkey_setting.h"
#include "settings/settings_path.h"
#include "switching/hidden_window_record.h"
#include "switching/slide_show.h"

namespace {

std::string Contents(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::wstring& path, const std::string& text) {
    std::ofstream file(path.c_str(), std::ios::binary);
    file << text;
}

TEST(PresenterSettingsPath, IsTheFileOfTheSameNameInVeilcastsFolderOfAppData) {
    wchar_t path[kSettingsPathCapacity] = L"#";
    EXPECT_TRUE(BuildPresenterSettingsPath(L"C:\\users\\p\\AppData\\Roaming",
                                           L"C:\\Program Files\\Veilcast\\Veilcast.exe.ini", path,
                                           kSettingsPathCapacity));
    EXPECT_STREQ(path, L"C:\\users\\p\\AppData\\Roaming\\Veilcast\\Veilcast.exe.ini");
    wchar_t folder[kSettingsPathCapacity] = L"";
    EXPECT_TRUE(PresenterSettingsFolder(path, folder, kSettingsPathCapacity));
    EXPECT_STREQ(folder, L"C:\\users\\p\\AppData\\Roaming\\Veilcast");

    // No folder for the presenter, no name, or no room: no path at all.
    EXPECT_FALSE(BuildPresenterSettingsPath(L"", L"C:\\V\\Veilcast.exe.ini", path, 260));
    EXPECT_STREQ(path, L"");
    EXPECT_FALSE(BuildPresenterSettingsPath(L"C:\\a", L"C:\\V\\", path, 260));
    EXPECT_STREQ(path, L"");
    std::wstring deep = L"C:\\" + std::wstring(250, L'a');
    EXPECT_FALSE(BuildPresenterSettingsPath(deep.c_str(), L"C:\\V\\Veilcast.exe.ini", path, 260));
    EXPECT_STREQ(path, L"");
}

class PresenterSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // A folder of each test's own: Wine keeps recently used settings files cached by name.
        static int made = 0;
        root_ = std::wstring(temp) + L"veilcast-presenter-" +
                std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made) + L"\\";
        CreateDirectoryW(root_.c_str(), nullptr);
        // The presenter's %APPDATA% is always there; its Veilcast folder is not.
        CreateDirectoryW((root_ + L"Roaming").c_str(), nullptr);
        beside_ = root_ + L"Veilcast.exe.ini";
        presenterFolder_ = root_ + L"Roaming\\Veilcast";
        presenter_ = presenterFolder_ + L"\\Veilcast.exe.ini";
        lstrcpyW(g_besideSettingsPath, beside_.c_str());
        lstrcpyW(g_presenterSettingsPath, presenter_.c_str());
        lstrcpyW(g_settingsPath, beside_.c_str());
        Write(beside_, kAdministrators);
        g_hotkeySetting.hotkeyCode = 120;
        lstrcpyW(g_hotkeySetting.hotkeyDisplayName, L"F9");
    }
    void TearDown() override {
        if (lock_ != INVALID_HANDLE_VALUE) CloseHandle(lock_);
        DeleteFileW(presenter_.c_str());
        DeleteFileW(presenterFolder_.c_str());
        RemoveDirectoryW(presenterFolder_.c_str());
        RemoveDirectoryW((root_ + L"Roaming").c_str());
        DeleteFileW(beside_.c_str());
        RemoveDirectoryW(root_.c_str());
        g_settingsPath[0] = g_besideSettingsPath[0] = g_presenterSettingsPath[0] = L'\0';
    }
    // As a program that has the file open, or Program Files for a presenter.
    void LockTheFileBeside() {
        lock_ = CreateFileW(beside_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(lock_, INVALID_HANDLE_VALUE);
    }

    static constexpr const char* kAdministrators = "[Veilcast]\r\nHotkey=884\r\n";
    std::wstring root_, beside_, presenterFolder_, presenter_;
    HANDLE lock_ = INVALID_HANDLE_VALUE;
};

TEST_F(PresenterSettingsTest, AWritableFileBesideTheProgramTakesTheChoiceAsBefore) {
    EXPECT_TRUE(SaveHotkeySetting());
    EXPECT_FALSE(g_settingsMovedToPresenter);
    EXPECT_NE(Contents(beside_).find("Hotkey=120"), std::string::npos);
    EXPECT_EQ(GetFileAttributesW(presenter_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PresenterSettingsTest, AChoiceTheFileBesideCannotTakeGoesToThePresentersOwnFile) {
    LockTheFileBeside();
    EXPECT_TRUE(SaveHotkeySetting());
    EXPECT_TRUE(g_settingsMovedToPresenter);
    EXPECT_STREQ(g_settingsPath, presenter_.c_str()) << "the presenter's file holds from now on";
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
    EXPECT_EQ(Contents(beside_), kAdministrators) << "the file beside the program changed";
    EXPECT_NE(Contents(presenter_).find("Hotkey=120"), std::string::npos) << Contents(presenter_);
    EXPECT_NE(Contents(presenter_).find("HotkeyDisplayName=F9"), std::string::npos);

    // The next choice goes there directly, even with the file beside writable again.
    g_hotkeySetting.hotkeyCode = 288;
    lstrcpyW(g_hotkeySetting.hotkeyDisplayName, L"Alt + Space");
    EXPECT_TRUE(SaveHotkeySetting());
    EXPECT_FALSE(g_settingsMovedToPresenter);
    EXPECT_NE(Contents(presenter_).find("Hotkey=288"), std::string::npos);
    EXPECT_EQ(Contents(beside_), kAdministrators);
}

// The presenter's own file failing never sends a choice to the administrator's.
TEST_F(PresenterSettingsTest, NeitherFileWritableLeavesTheChoiceUnsavedAndBothFilesAsTheyWere) {
    // A file where the presenter's folder should be: no folder, no file in it.
    Write(presenterFolder_, "");
    LockTheFileBeside();
    EXPECT_FALSE(SaveHotkeySetting());
    EXPECT_STREQ(g_settingsPath, beside_.c_str());

    lstrcpyW(g_settingsPath, presenter_.c_str());
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
    EXPECT_FALSE(SaveHotkeySetting());
    EXPECT_EQ(Contents(beside_), kAdministrators);
}

// The record of a hidden full-screen window follows the choice's rule: where the file beside
// the program cannot take it, the presenter's own file does, and a restarted program finds it
// there.
TEST_F(PresenterSettingsTest, AHiddenWindowsRecordGoesToThePresentersFileWhenTheFileBesideIsHeld) {
    fake::Reset();
    g_mainWindow = fake::MainWindow();
    LoadFullScreenSettings();
    HWND window = fake::AddWindow("browser", L"BrowserWindowClass", L"Deck - Browser", true,
                                  RECT{0, 0, 1024, 768});
    fake::At(window).style = WS_POPUP | WS_VISIBLE;
    fake::SetForeground(window);
    LockTheFileBeside();
    ToggleSlideShow();
    fake::RunEveryProgram();
    EXPECT_FALSE(fake::At(window).visible);
    EXPECT_STREQ(g_settingsPath, presenter_.c_str());
    EXPECT_NE(Contents(presenter_).find("[HiddenWindow]"), std::string::npos);

    LoadFullScreenSettings();
    EXPECT_EQ(RememberedHiddenWindow(), window) << "a restarted program does not find the record";
    ToggleSlideShow();
    fake::RunEveryProgram();
    EXPECT_TRUE(fake::At(window).visible);
    EXPECT_EQ(Contents(presenter_).find("[HiddenWindow]"), std::string::npos);
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
    EXPECT_EQ(Contents(beside_), kAdministrators);
    ForgetHiddenWindow();
    g_settingsPath[0] = L'\0';
    LoadFullScreenSettings();
}

// What the presenter's file does not say, the administrator's does: a file that holds only a
// hidden window's record keeps the administrator's hotkey.
TEST(PresenterSettingsLoad, ReadsThePresentersFileWhenThereIsOneAndItNamesAHotkey) {
    wchar_t module[MAX_PATH], appData[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, appData)));
    std::wstring beside = std::wstring(module) + L".ini";
    std::wstring folder = std::wstring(appData) + L"\\Veilcast";
    const wchar_t* name = wcsrchr(beside.c_str(), L'\\') + 1;
    std::wstring own = folder + L"\\" + name;
    bool madeFolder = CreateDirectoryW(folder.c_str(), nullptr) != FALSE;
    Write(beside, "[Veilcast]\r\nHotkey=884\r\nHotkeyDisplayName=Ctrl + Alt + F5\r\n");

    LoadHotkeySetting();
    EXPECT_EQ(std::wstring(g_settingsPath), beside) << "no file of the presenter's yet";
    EXPECT_EQ(std::wstring(g_presenterSettingsPath), own);

    Write(own, "[HiddenWindow]\r\nWindow=1\r\n");
    LoadHotkeySetting();
    EXPECT_EQ(std::wstring(g_settingsPath), own);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 884);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + F5");

    Write(own, "[Veilcast]\r\nHotkey=120\r\n");
    LoadHotkeySetting();
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 120);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"F9");

    // A hotkey the dialog could not have chosen leaves the administrator's in force.
    for (const char* hostile : {"abc", "65535", "3", "72", "-1", "99999999999", "3144x", " "}) {
        SCOPED_TRACE(hostile);
        Write(own, std::string("[Veilcast]\r\nHotkey=") + hostile + "\r\n");
        LoadHotkeySetting();
        EXPECT_EQ(g_hotkeySetting.hotkeyCode, 884);
        EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + F5");
    }

    // A hostile file is read with the same limits: a name cut to 99 characters.
    Write(own, "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=" + std::string(5000, 'x') + "\r\n");
    LoadHotkeySetting();
    EXPECT_EQ(lstrlenW(g_hotkeySetting.hotkeyDisplayName), kDisplayNameCapacity - 1);

    DeleteFileW(own.c_str());
    if (madeFolder) RemoveDirectoryW(folder.c_str());
    DeleteFileW(beside.c_str());
    g_settingsPath[0] = L'\0';
}

}  // namespace
