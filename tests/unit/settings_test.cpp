// The hotkey setting against real INI files, its registration, and the settings path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "doubles/fake_desktop.h"
#include "settings/hotkey_code.h"
#include "settings/hotkey_setting.h"
#include "settings/settings_path.h"

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + L"veilcast-settings-" +
                std::to_wstring(GetCurrentProcessId()) + L".ini";
        DeleteFileW(path_.c_str());
    }
    void TearDown() override { DeleteFileW(path_.c_str()); }

    void WriteFile(const std::string& text) {
        std::ofstream file(path_.c_str(), std::ios::binary);
        file << text;
    }
    std::string ReadFile() {
        std::ifstream file(path_.c_str(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void Read() {
        // Stale values must not survive a read.
        g_hotkeySetting.hotkeyCode = 1;
        lstrcpyW(g_hotkeySetting.hotkeyDisplayName, L"stale");
        ReadHotkeySetting(path_.c_str());
    }
    std::wstring path_;
};

struct FileCase {
    std::string what;
    bool hasFile;
    std::string content;
    int code;
    std::wstring displayName;
};

class SettingsReadTest : public SettingsFileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsReadTest, ReadsEachKeyOrItsDefault) {
    if (GetParam().hasFile) WriteFile(GetParam().content);
    Read();
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, GetParam().code);
    EXPECT_EQ(std::wstring(g_hotkeySetting.hotkeyDisplayName), GetParam().displayName);
    // Reading never creates or changes the file.
    if (!GetParam().hasFile) EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES);
    if (GetParam().hasFile) EXPECT_EQ(ReadFile(), GetParam().content);
}

const FileCase kFileCases[] = {
    {"missing_file", false, "", 3144, L"Win + Shift + H"},
    {"missing_section", true, "[Other]\r\nHotkey=884\r\n", 3144, L"Win + Shift + H"},
    {"missing_name_key_named_from_the_code", true, "[Veilcast]\r\nHotkey=884\r\n", 884,
     L"Ctrl + Alt + F5"},
    {"f9_alone_named_from_the_code", true, "[Veilcast]\r\nHotkey=120\r\n", 120, L"F9"},
    {"capslock_alone_read_as_stored", true, "[Veilcast]\r\nHotkey=20\r\n", 20, L"CapsLock"},
    {"stored_name_kept_though_it_disagrees", true,
     "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=Win + Shift + H\r\n", 120, L"Win + Shift + H"},
    {"key_outside_the_list_keeps_the_default_name", true, "[Veilcast]\r\nHotkey=3136\r\n", 3136,
     L"Win + Shift + H"},
    {"vk_print_read_as_print_screen_name_as_stored", true,
     "[Veilcast]\r\nHotkey=810\r\nHotkeyDisplayName=Ctrl + Alt + Print\r\n", 812,
     L"Ctrl + Alt + Print"},
    {"vk_print_without_a_name", true, "[Veilcast]\r\nHotkey=810\r\n", 812,
     L"Ctrl + Alt + PrintScreen"},
    {"vk_print_alone_with_bits_above_15", true, "[Veilcast]\r\nHotkey=65578\r\n", 65536 + 44,
     L"PrintScreen"},
    {"missing_code_key", true, "[Veilcast]\r\nHotkeyDisplayName=F9\r\n", 3144, L"F9"},
    {"empty_name", true, "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=\r\n", 120, L""},
    {"name_of_150_cut_to_99", true,
     "[Veilcast]\r\nHotkey=884\r\nHotkeyDisplayName=" + std::string(150, 'n') + "\r\n", 884,
     std::wstring(99, L'n')},
    {"bits_above_15_kept", true, "[Veilcast]\r\nHotkey=68675\r\n", 3139 + 65536,
     L"Win + Shift + C"},
    {"all_bits_set", true, "[Veilcast]\r\nHotkey=-1\r\n", -1, L"Win + Shift + H"},
    {"percent_kept_as_text", true, "[Veilcast]\r\nHotkeyDisplayName=100% F9\r\n", 3144, L"100% F9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsReadTest, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                             return info.param.what;
                         });

TEST_F(SettingsFileTest, SaveWritesBothKeysAndCreatesTheFile) {
    lstrcpyW(g_settingsPath, path_.c_str());
    g_hotkeySetting.hotkeyCode = 884;
    lstrcpyW(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + F5");
    SaveHotkeySetting();
    std::string text = ReadFile();
    EXPECT_NE(text.find("[Veilcast]"), std::string::npos) << text;
    EXPECT_NE(text.find("Hotkey=884"), std::string::npos) << text;
    EXPECT_NE(text.find("HotkeyDisplayName=Ctrl + Alt + F5"), std::string::npos) << text;

    // And what was written reads back the same.
    Read();
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 884);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Ctrl + Alt + F5");
}

TEST_F(SettingsFileTest, TheFourExamplesRoundTripThroughTheFile) {
    const struct {
        int code;
        const wchar_t* name;
        const char* line;
    } examples[] = {{3144, L"Win + Shift + H", "Hotkey=3144"},
                    {884, L"Ctrl + Alt + F5", "Hotkey=884"},
                    {288, L"Alt + Space", "Hotkey=288"},
                    {120, L"F9", "Hotkey=120"}};
    lstrcpyW(g_settingsPath, path_.c_str());
    for (const auto& example : examples) {
        g_hotkeySetting.hotkeyCode = example.code;
        lstrcpyW(g_hotkeySetting.hotkeyDisplayName, example.name);
        SaveHotkeySetting();
        EXPECT_NE(ReadFile().find(example.line), std::string::npos) << ReadFile();
        Read();
        EXPECT_EQ(g_hotkeySetting.hotkeyCode, example.code);
        EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, example.name);
    }
}

TEST_F(SettingsFileTest, SaveWritesNegativeCodesAsSignedDecimal) {
    lstrcpyW(g_settingsPath, path_.c_str());
    g_hotkeySetting.hotkeyCode = -1;
    SaveHotkeySetting();
    EXPECT_NE(ReadFile().find("Hotkey=-1"), std::string::npos);
}

TEST_F(SettingsFileTest, NoSettingsPathMeansDefaultsAndNoFile) {
    g_settingsPath[0] = L'\0';
    g_hotkeySetting.hotkeyCode = 1;
    ReadHotkeySetting(g_settingsPath);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 3144);
    EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, L"Win + Shift + H");
    SaveHotkeySetting();  // must not write anywhere
    EXPECT_EQ(g_settingsPath[0], L'\0');
}

TEST(SettingsLoad, ReadsTheFileNamedAfterTheWholeExecutable) {
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring expected = std::wstring(module) + L".ini";
    WritePrivateProfileStringW(L"Veilcast", L"Hotkey", L"288", expected.c_str());
    LoadHotkeySetting();
    DeleteFileW(expected.c_str());
    EXPECT_EQ(std::wstring(g_settingsPath), expected);
    EXPECT_EQ(g_hotkeySetting.hotkeyCode, 288);
}

struct PathCase {
    const char* what;
    size_t moduleLength;
    DWORD copied;  // what GetModuleFileNameW returned
    DWORD moduleCapacity;
    size_t settingsCapacity;
    bool built;
};

TEST(SettingsPath, BuildsOnlyFromAWholeModulePath) {
    const PathCase cases[] = {
        {"ordinary", 20, 20, 260, 264, true},
        {"longer than MAX_PATH", 300, 300, kModulePathCapacity, kSettingsPathCapacity, true},
        {"cut off by GetModuleFileNameW", 259, 260, 260, 264, false},
        {"failed", 0, 0, 260, 264, false},
        {"no room for .ini", 258, 258, 260, 260, false},
    };
    for (const PathCase& c : cases) {
        std::wstring module =
            L"C:\\" + std::wstring(c.moduleLength > 3 ? c.moduleLength - 3 : 0, L'd');
        module.resize(c.moduleLength);
        std::vector<wchar_t> settings(c.settingsCapacity + 8, L'#');
        bool built = BuildSettingsPath(module.c_str(), c.copied, c.moduleCapacity, settings.data(),
                                       c.settingsCapacity);
        EXPECT_EQ(built, c.built) << c.what;
        std::wstring result(settings.data());
        EXPECT_EQ(result, c.built ? module + L".ini" : L"") << c.what;
        // Nothing past the buffer is touched.
        EXPECT_EQ(settings[c.settingsCapacity], L'#') << c.what;
    }
}

TEST(HotkeyRegistration, TakesBits0To15AndDropsTheRestWithoutAutoRepeat) {
    const struct {
        int code;
        const char* registered;  // the modifiers with the no-repeat flag 0x4000, and the key
    } cases[] = {{3144, "16396,72"},
                 {884, "16387,116"},
                 {3144 + 65536, "16396,72"},
                 {-1, "16639,255"},
                 {120, "16384,120"},
                 // A lock key alone from the file is registered as read: the dialog refuses it,
                 // the file is the presenter's own.
                 {20, "16384,20"},
                 {144, "16384,144"}};
    for (const auto& c : cases) {
        fake::Reset();
        g_hotkeySetting.hotkeyCode = c.code;
        EXPECT_TRUE(RegisterConfiguredHotkey(fake::MainWindow()));
        EXPECT_EQ(fake::Calls(), std::vector<std::string>{"RegisterHotKey(main,0," +
                                                          std::string(c.registered) + ")"})
            << c.code;
    }
}

TEST(HotkeyRegistration, TriesOnceWithoutTheNoRepeatFlagWhereTheSystemRefusesIt) {
    const struct {
        const char* what;
        bool noRepeatRefused;
        bool everythingRefused;
        bool held;
    } cases[] = {{"before Windows 7", true, false, true},
                 {"held by another program", false, true, false}};
    for (const auto& c : cases) {
        fake::Reset();
        fake::RefuseNoRepeat(c.noRepeatRefused);
        fake::RefuseHotkeys(c.everythingRefused);
        g_hotkeySetting.hotkeyCode = 3144;
        // The held state is the second call's.
        EXPECT_EQ(RegisterConfiguredHotkey(fake::MainWindow()), c.held) << c.what;
        EXPECT_EQ(g_hotkeyHeld, c.held) << c.what;
        EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"RegisterHotKey(main,0,16396,72)",
                                                           "RegisterHotKey(main,0,12,72)"}))
            << c.what;
    }
}

}  // namespace
