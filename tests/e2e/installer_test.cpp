// The release's installer, run silently as those who deploy it would: what it installs, an
// install over a running Veilcast, the uninstall, and its own resources. VEILCAST_INSTALLER
// names the installer and VEILCAST_PROGRAMS the programs it should install (scripts/test.sh
// passes both); without them these tests are skipped.
#include <windows.h>
#include <shlobj.h>

#include <fstream>
#include <iostream>

#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

const wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veilcast";

std::wstring ShellFolder(int folder) {
    wchar_t path[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

// A value of the installed-apps entry, or empty.
std::wstring EntryText(const wchar_t* name) {
    wchar_t value[MAX_PATH] = L"";
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS) {
        return L"";
    }
    return value;
}

DWORD EntryNumber(const wchar_t* name) {
    DWORD value = 0, size = sizeof(value);
    RegGetValueW(HKEY_CURRENT_USER, kUninstallKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

bool EntryExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

class InstallerTest : public PresentationTest {
protected:
    void SetUp() override {
        installer_ = EnvironmentValue(L"VEILCAST_INSTALLER");
        programs_ = EnvironmentValue(L"VEILCAST_PROGRAMS");
        if (installer_.empty() || programs_.empty()) GTEST_SKIP() << "no installer to test";
        if (programs_.back() != L'\\') programs_ += L'\\';
        PresentationTest::SetUp();
        target_ = folder_ + L"Installed Veilcast";
    }
    void TearDown() override {
        PresentationTest::TearDown();
        if (!installer_.empty() && FileExists(target_ + L"\\Uninstall.exe")) Uninstall();
    }
    // A silent install into the test's folder; the installer's exit code.
    DWORD Install() {
        // /D comes last and unquoted, spaces and all.
        Process setup = Start(installer_, L"/S /D=" + target_);
        DWORD start = GetTickCount();
        DWORD code = WaitForExit(setup, 30000);
        lastMs_ = GetTickCount() - start;
        return code;
    }
    // The uninstaller copies itself away and returns at once: over when its entry is gone.
    bool Uninstall() {
        Process uninstall = Start(target_ + L"\\Uninstall.exe", L"/S");
        DWORD start = GetTickCount();
        WaitForExit(uninstall, 30000);
        bool done = WaitUntil(
            [&] { return !EntryExists() && !FileExists(target_ + L"\\Uninstall.exe"); }, 30000);
        lastMs_ = GetTickCount() - start;
        return done;
    }
    std::wstring Installed(const wchar_t* file) const { return target_ + L"\\" + file; }

    std::wstring installer_, programs_, target_;
    DWORD lastMs_ = 0;
};

TEST_F(InstallerTest, SilentInstallPutsTheFilesShortcutsAndEntryInPlace) {
    ASSERT_EQ(Install(), 0u);
    std::cout << "[ FIGURE   ] silent install: " << lastMs_ << " ms\n";
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")), ReadTextFile(programs_ + L"Veilcast.exe"));
    EXPECT_TRUE(FileExists(Installed(L"README.txt")));
    EXPECT_TRUE(FileExists(Installed(L"LICENSE.txt")));
    EXPECT_TRUE(FileExists(Installed(L"Uninstall.exe")));
    // For the signature check that runs outside Wine (scripts/check-signing.sh).
    std::wstring keep = EnvironmentValue(L"VEILCAST_UNINSTALLER_COPY");
    if (!keep.empty())
        EXPECT_TRUE(CopyFileW(Installed(L"Uninstall.exe").c_str(), keep.c_str(), FALSE));
    EXPECT_FALSE(FileExists(Installed(L"VeilcastBasic.exe"))) << "Basic is off by default";
    EXPECT_TRUE(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"));
    EXPECT_TRUE(FileExists(ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast\\Veilcast.lnk"));
    EXPECT_TRUE(FileExists(ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast\\Uninstall Veilcast.lnk"));

    EXPECT_EQ(EntryText(L"DisplayName"), L"Veilcast");
    EXPECT_EQ(EntryText(L"DisplayVersion"), L"1.4.0");
    EXPECT_EQ(EntryText(L"Publisher"), L"The Veilcast authors");
    EXPECT_EQ(EntryText(L"InstallLocation"), target_);
    EXPECT_EQ(EntryText(L"DisplayIcon"), Installed(L"Veilcast.exe"));
    EXPECT_EQ(EntryText(L"UninstallString"), L"\"" + Installed(L"Uninstall.exe") + L"\"");
    EXPECT_EQ(EntryText(L"QuietUninstallString"), L"\"" + Installed(L"Uninstall.exe") + L"\" /S");
    EXPECT_EQ(EntryNumber(L"NoModify"), 1u);
    EXPECT_EQ(EntryNumber(L"NoRepair"), 1u);
    EXPECT_GT(EntryNumber(L"EstimatedSize"), 100u) << "in KiB";
    // A silent install starts nothing.
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr);
}

TEST_F(InstallerTest, InstallOverARunningVeilcastEndsItAndShowsTheSlideShow) {
    ASSERT_EQ(Install(), 0u);
    // The copy that runs is marked, so that the new one can be told from it.
    std::ofstream(Installed(L"Veilcast.exe").c_str(), std::ios::binary | std::ios::app) << "old";
    StartPresentation(kDeck);
    veilcast_ = Start(Installed(L"Veilcast.exe"));
    main_ = WaitForMainWindow(veilcast_);
    ASSERT_TRUE(main_);
    Press();
    ASSERT_TRUE(WaitSwitched(false));

    ASSERT_EQ(Install(), 0u);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(SlideShown()) << "the slide show was left hidden";
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr);
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")), ReadTextFile(programs_ + L"Veilcast.exe"));
}

TEST_F(InstallerTest, SilentUninstallRemovesWhatItMadeAndKeepsTheSettings) {
    ASSERT_EQ(Install(), 0u);
    WriteTextFile(Installed(L"Veilcast.exe.ini"),
                  "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=F9\r\n");
    ASSERT_TRUE(Uninstall());
    std::cout << "[ FIGURE   ] silent uninstall, until its entry and files are gone: " << lastMs_
              << " ms\n";
    for (const wchar_t* file : {L"Veilcast.exe", L"README.txt", L"LICENSE.txt", L"Uninstall.exe"}) {
        EXPECT_FALSE(FileExists(Installed(file))) << file;
    }
    EXPECT_FALSE(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"));
    EXPECT_FALSE(FileExists(ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast"));
    EXPECT_FALSE(EntryExists());
    EXPECT_TRUE(FileExists(Installed(L"Veilcast.exe.ini"))) << "a silent uninstall keeps it";
}

TEST_F(InstallerTest, ItsResourcesGiveTheVersionAndAskForNoElevation) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(installer_.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(installer_.c_str(), 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904b0\\ProductVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, L"1.4.0");

    HMODULE module = LoadLibraryExW(installer_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(module);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_TRUE(found);
    const char* manifest = static_cast<const char*>(LockResource(LoadResource(module, found)));
    std::string xml(manifest, SizeofResource(module, found));
    FreeLibrary(module);
    EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("requireAdministrator"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("highestAvailable"), std::string::npos) << xml;
}

}  // namespace
}  // namespace e2e
