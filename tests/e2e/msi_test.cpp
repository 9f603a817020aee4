// The machine-wide MSI under msiexec, run silently as an administrator's tools run it: each
// property, the uninstall, an upgrade over a running Veilcast, a downgrade, values it refuses,
// and the per-user installer beside it. VEILCAST_MSI names the release's MSI, VEILCAST_MSI_EARLIER
// and VEILCAST_MSI_LATER MSIs of the same programs with a lower and a higher version number,
// VEILCAST_PROGRAMS the programs, VEILCAST_INSTALLER the per-user installer (scripts/test.sh
// passes them all, and runs these cases in a Wine prefix of their own); without them these
// tests are skipped.
#include <windows.h>
#include <msi.h>
#include <msiquery.h>
#include <shlobj.h>

#include <iostream>

#include "e2e/install_support.h"
#include "e2e/presentation_fixture.h"
#include "version.h"

namespace e2e {
namespace {

const wchar_t kMachineKey[] = L"Software\\Veilcast";
const std::wstring kUninstallRoot = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const wchar_t kPerUserEntry[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veilcast";
constexpr DWORD kInstallFailure = 1603;  // msiexec's code for an install that stopped

std::wstring Msiexec() { return ShellFolder(CSIDL_SYSTEM) + L"\\msiexec.exe"; }

// A package's code (its summary's revision number), by which Windows Installer tells packages
// apart; empty when it cannot be read.
std::wstring PackageCode(const std::wstring& package) {
    MSIHANDLE summary = 0;
    if (MsiGetSummaryInformationW(0, package.c_str(), 0, &summary) != ERROR_SUCCESS) return L"";
    UINT type = 0;
    INT number = 0;
    FILETIME time = {};
    wchar_t code[64] = L"";
    DWORD length = ARRAYSIZE(code);
    UINT read =
        MsiSummaryInfoGetPropertyW(summary, PIDSI_REVNUMBER, &type, &number, &time, code, &length);
    MsiCloseHandle(summary);
    return read == ERROR_SUCCESS ? code : L"";
}

class MsiTest : public InstalledVeilcastTest {
protected:
    void SetUp() override {
        msi_ = EnvironmentValue(L"VEILCAST_MSI");
        earlier_ = EnvironmentValue(L"VEILCAST_MSI_EARLIER");
        later_ = EnvironmentValue(L"VEILCAST_MSI_LATER");
        programs_ = EnvironmentValue(L"VEILCAST_PROGRAMS");
        if (msi_.empty() || earlier_.empty() || later_.empty() || programs_.empty()) {
            GTEST_SKIP() << "no MSI to test";
        }
        if (programs_.back() != L'\\') programs_ += L'\\';
        PresentationTest::SetUp();
        folder_installed_ = ShellFolder(CSIDL_PROGRAM_FILES) + L"\\Veilcast";
        menu_ = ShellFolder(CSIDL_COMMON_PROGRAMS) + L"\\Veilcast";
        startup_ = ShellFolder(CSIDL_COMMON_STARTUP) + L"\\Veilcast.lnk";
    }
    void TearDown() override {
        PresentationTest::TearDown();
        if (msi_.empty()) return;
        // Whatever a failed case left installed goes, so that the next one starts clean.
        for (const std::wstring* package : {&msi_, &earlier_, &later_}) {
            if (!ProductCode().empty()) Msi(L"/x \"" + *package + L"\"");
        }
        DeleteFileW(Installed(L"Veilcast.exe.ini").c_str());
        RemoveDirectoryW(folder_installed_.c_str());
    }
    // msiexec, silent, with a log of its own for a failure's message.
    RunResult Msi(const std::wstring& arguments) {
        std::wstring log = NewScratchFolder() + L"msiexec.log";
        RunResult result = RunCaptured(Msiexec(), arguments + L" /qn /l*v \"" + log + L"\"", 90000);
        std::wstring text = ReadTextFile(log);
        lastLog_.assign(text.begin(), text.end());
        return result;
    }
    RunResult Install(const std::wstring& package, const std::wstring& properties = L"") {
        return Msi(L"/i \"" + package + L"\" " + properties);
    }
    std::wstring Installed(const wchar_t* file) const { return folder_installed_ + L"\\" + file; }
    static std::wstring ProductCode() {
        return RegistryText(HKEY_LOCAL_MACHINE, kMachineKey, L"ProductCode");
    }
    static std::wstring Entry(const wchar_t* name) {
        return RegistryText(HKEY_LOCAL_MACHINE, kUninstallRoot + ProductCode(), name);
    }
    // Nothing of any install is left: files, shortcuts, keys, the entry; the all-users Startup
    // folder, which is Windows', stays.
    void ExpectNothingInstalled() {
        EXPECT_TRUE(FileExists(ShellFolder(CSIDL_COMMON_STARTUP))) << "the Startup folder went";
        for (const wchar_t* file :
             {L"Veilcast.exe", L"VeilcastBasic.exe", L"README.txt", L"LICENSE.txt"}) {
            EXPECT_FALSE(FileExists(Installed(file))) << file;
        }
        EXPECT_FALSE(FileExists(menu_));
        EXPECT_FALSE(FileExists(startup_));
        EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kMachineKey));
    }

    std::wstring msi_, earlier_, later_, programs_, folder_installed_, menu_, startup_;
    std::string lastLog_;
};

// Each property on a first install, then the uninstall of what it made.
TEST_F(MsiTest, EachPropertyInstallsWhatItSaysAndTheUninstallRemovesIt) {
    struct Case {
        const wchar_t* properties;
        bool basic, startup, menu;
        const char* settings;  // the file the install writes, or null for none
    };
    const Case cases[] = {
        {L"", false, true, true, nullptr},
        {L"STARTWITHWINDOWS=1 BASIC=0 STARTMENU=1", false, true, true, nullptr},
        {L"STARTWITHWINDOWS=0", false, false, true, nullptr},
        {L"BASIC=1", true, true, true, nullptr},
        {L"STARTMENU=0", false, true, false, nullptr},
        {L"STARTMENU=0 BASIC=1", true, true, false, nullptr},
        {L"HOTKEY=120", false, true, true, "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=F9\r\n"},
        {L"HOTKEY=883 BASIC=1 STARTWITHWINDOWS=0", true, false, true,
         "[Veilcast]\r\nHotkey=883\r\nHotkeyDisplayName=Ctrl + Alt + F4\r\n"},
    };
    for (const Case& c : cases) {
        std::wstring what(c.properties);
        SCOPED_TRACE(std::string(what.begin(), what.end()));
        RunResult run = Install(msi_, c.properties);
        ASSERT_EQ(run.code, 0u) << lastLog_;
        std::cout << "[ FIGURE   ] msiexec /i /qn " << std::string(what.begin(), what.end()) << ": "
                  << run.ms << " ms\n";
        EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")),
                  ReadTextFile(programs_ + L"Veilcast.exe"));
        EXPECT_TRUE(FileExists(Installed(L"README.txt")));
        EXPECT_TRUE(FileExists(Installed(L"LICENSE.txt")));
        EXPECT_EQ(FileExists(Installed(L"VeilcastBasic.exe")), c.basic);
        EXPECT_EQ(FileExists(menu_ + L"\\Veilcast.lnk"), c.menu);
        EXPECT_EQ(FileExists(menu_ + L"\\Veilcast Basic.lnk"), c.menu && c.basic);
        EXPECT_EQ(FileExists(menu_), c.menu);
        EXPECT_EQ(FileExists(startup_), c.startup);
        // Nothing of it in the user's own folders.
        EXPECT_FALSE(FileExists(ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast"));
        EXPECT_FALSE(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"));
        if (c.settings) {
            std::string expected(c.settings);
            EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")),
                      std::wstring(expected.begin(), expected.end()));
        } else {
            EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe.ini")));
        }
        // The installed-apps entry, under the product code the listings give.
        ASSERT_FALSE(ProductCode().empty());
        EXPECT_EQ(Entry(L"DisplayName"), L"Veilcast");
        EXPECT_EQ(Entry(L"DisplayVersion"), L"" VEILCAST_VERSION_TEXT);
        EXPECT_EQ(Entry(L"Publisher"), L"The Veilcast authors");
        EXPECT_EQ(Entry(L"InstallLocation"), folder_installed_ + L"\\");
        EXPECT_TRUE(FileExists(Entry(L"DisplayIcon"))) << "the entry's icon";
        EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, kMachineKey, L"InstallLocation"),
                  folder_installed_ + L"\\");
        // A silent first install starts nothing.
        EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr);

        std::wstring code = ProductCode();
        run = Msi(L"/x " + code);
        ASSERT_EQ(run.code, 0u) << lastLog_;
        std::cout << "[ FIGURE   ] msiexec /x /qn: " << run.ms << " ms\n";
        ExpectNothingInstalled();
        EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallRoot + code));
        EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe.ini"))) << "the file it wrote goes";
        EXPECT_FALSE(FileExists(folder_installed_));
    }
}

// HOTKEY never overrides a settings file that names a hotkey; the uninstall keeps a settings
// file that is not the one it wrote.
TEST_F(MsiTest, ASettingsFileThatIsNotTheInstallsOwnStays) {
    const std::string presenters = "[Veilcast]\r\nHotkey=121\r\nHotkeyDisplayName=F10\r\n";
    const std::wstring presentersText(presenters.begin(), presenters.end());
    CreateDirectoryW(folder_installed_.c_str(), nullptr);
    WriteTextFile(Installed(L"Veilcast.exe.ini"), presenters);
    ASSERT_EQ(Install(msi_, L"HOTKEY=120").code, 0u) << lastLog_;
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), presentersText);
    ASSERT_EQ(Msi(L"/x \"" + msi_ + L"\"").code, 0u) << lastLog_;
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), presentersText);

    // Written by the install, then changed in Configuration: the presenter's now.
    DeleteFileW(Installed(L"Veilcast.exe.ini").c_str());
    ASSERT_EQ(Install(msi_, L"HOTKEY=120").code, 0u) << lastLog_;
    WriteTextFile(Installed(L"Veilcast.exe.ini"), presenters);
    ASSERT_EQ(Msi(L"/x \"" + msi_ + L"\"").code, 0u) << lastLog_;
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), presentersText);
    ExpectNothingInstalled();
}

TEST_F(MsiTest, AValueAPropertyDoesNotTakeStopsTheInstall) {
    const wchar_t* refused[] = {
        L"STARTWITHWINDOWS=2", L"STARTWITHWINDOWS=yes", L"BASIC=true",
        L"BASIC=01",           L"STARTMENU=2",          L"STARTMENU=no",
        L"HOTKEY=65",     // A alone: it would be taken from every other program
        L"HOTKEY=F9",     // a name, not a code
        L"HOTKEY=99999",  // modifiers the dialog has not
        L"HOTKEY=2303",   // Ctrl + Alt + a key the list does not offer (0xFF)
    };
    for (const wchar_t* properties : refused) {
        std::wstring what(properties);
        SCOPED_TRACE(std::string(what.begin(), what.end()));
        RunResult run = Install(msi_, properties);
        EXPECT_EQ(run.code, kInstallFailure) << lastLog_;
        ExpectNothingInstalled();
        EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe.ini")));
        // One taken by mistake goes, so that the next is refused on its own merits.
        if (!ProductCode().empty()) Msi(L"/x \"" + msi_ + L"\"");
    }
}

TEST_F(MsiTest, AnUpgradeEndsTheRunningVeilcastAndStartsItAgain) {
    ASSERT_EQ(Install(earlier_, L"HOTKEY=120 BASIC=1").code, 0u) << lastLog_;
    std::wstring earlierCode = ProductCode();
    const std::wstring settings = ReadTextFile(Installed(L"Veilcast.exe.ini"));
    ASSERT_FALSE(settings.empty());
    StartInstalledAndHide(Installed(L"Veilcast.exe"));
    if (HasFatalFailure()) return;

    RunResult run = Install(msi_);
    ASSERT_EQ(run.code, 0u) << lastLog_;
    std::cout << "[ FIGURE   ] msiexec upgrade over a running Veilcast: " << run.ms << " ms\n";
    EXPECT_EQ(WaitForExit(veilcast_), 0u) << "the running copy did not end";
    EXPECT_TRUE(SlideShown()) << "the slide show was left hidden";
    // Started again, as the user who ran the install.
    EXPECT_NE(WaitForStartedAgain(), 0u) << "Veilcast was not started again";
    PostMessageW(FindWindowW(L"VEILCAST", nullptr), WM_CLOSE, 0, 0);
    WaitUntil([] { return FindWindowW(L"VEILCAST", nullptr) == nullptr; });
    EXPECT_NE(ProductCode(), earlierCode);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallRoot + earlierCode))
        << "the earlier version is still listed";
    EXPECT_EQ(Entry(L"DisplayVersion"), L"" VEILCAST_VERSION_TEXT);
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), settings) << "the upgrade lost it";
    EXPECT_TRUE(FileExists(Installed(L"VeilcastBasic.exe"))) << "the earlier install's Basic";
    EXPECT_TRUE(FileExists(Installed(L"Veilcast.exe")));

    // The upgrade's own install is the one that goes now, its settings file with it.
    ASSERT_EQ(Msi(L"/x \"" + msi_ + L"\"").code, 0u) << lastLog_;
    ExpectNothingInstalled();
    EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe.ini")));
}

// An upgrade without properties keeps the choices and the folder of the install it replaces; a
// property given wins. Each step upgrades the one before.
TEST_F(MsiTest, AnUpgradeKeepsTheChoicesOfTheInstallItReplaces) {
    const std::wstring folder = folder_ + L"Chosen Veilcast\\";
    const std::wstring menu = menu_, startup = startup_;
    const struct Step {
        const std::wstring* package;
        std::wstring properties;
        bool basic, startup, menu;
    } steps[] = {
        {&earlier_, L"STARTWITHWINDOWS=0 BASIC=1 STARTMENU=0 INSTALLFOLDER=\"" + folder + L"\"",
         true, false, false},
        {&msi_, L"", true, false, false},
        {&later_, L"BASIC=0 STARTMENU=1", false, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.properties.begin(), step.properties.end()));
        RunResult run = Install(*step.package, step.properties);
        ASSERT_EQ(run.code, 0u) << lastLog_;
        EXPECT_TRUE(FileExists(folder + L"Veilcast.exe"));
        EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe"))) << "not in the folder chosen";
        EXPECT_EQ(FileExists(folder + L"VeilcastBasic.exe"), step.basic);
        EXPECT_EQ(FileExists(startup), step.startup);
        EXPECT_EQ(FileExists(menu + L"\\Veilcast.lnk"), step.menu);
        EXPECT_EQ(FileExists(menu + L"\\Veilcast Basic.lnk"), step.menu && step.basic);
        EXPECT_EQ(Entry(L"InstallLocation"), folder);
        EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, kMachineKey, L"InstallLocation"), folder);
    }
    ASSERT_EQ(Msi(L"/x " + ProductCode()).code, 0u) << lastLog_;
    EXPECT_FALSE(FileExists(folder + L"Veilcast.exe"));
    EXPECT_FALSE(FileExists(folder + L"VeilcastBasic.exe"));
    ExpectNothingInstalled();
}

// Each package has a code of its own, the same for the same bytes (scripts/check-reproducible.sh
// compares two builds) and never the product code.
TEST_F(MsiTest, EachPackageHasAPackageCodeOfItsOwn) {
    std::wstring codes[] = {PackageCode(msi_), PackageCode(earlier_), PackageCode(later_)};
    for (const std::wstring& code : codes) {
        EXPECT_EQ(code.size(), 38u) << std::string(code.begin(), code.end());
    }
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_NE(codes[0], codes[2]);
    EXPECT_NE(codes[1], codes[2]);
    ASSERT_EQ(Install(msi_).code, 0u) << lastLog_;
    EXPECT_FALSE(ProductCode().empty());
    EXPECT_NE(codes[0], ProductCode());
}

// A copy that does not end when asked to stops the install after 15 s, with nothing replaced.
TEST_F(MsiTest, ACopyThatDoesNotEndStopsTheInstallAfterFifteenSeconds) {
    StubbornVeilcast stubborn;
    ASSERT_TRUE(stubborn.window());
    RunResult run = Install(msi_);
    std::cout << "[ FIGURE   ] msiexec over a copy that does not end: " << run.ms << " ms\n";
    EXPECT_EQ(run.code, kInstallFailure) << lastLog_;
    EXPECT_GE(run.ms, 14000u);
    EXPECT_LE(run.ms, 40000u);
    EXPECT_GE(stubborn.closesAsked(), 1) << "it was never asked to end";
    ExpectNothingInstalled();
    EXPECT_TRUE(ProductCode().empty());
}

TEST_F(MsiTest, AnOlderVersionOverANewerOneIsRefused) {
    ASSERT_EQ(Install(later_).code, 0u) << lastLog_;
    std::wstring laterCode = ProductCode();
    std::wstring laterVersion = Entry(L"DisplayVersion");
    EXPECT_EQ(Install(msi_).code, kInstallFailure) << lastLog_;
    EXPECT_EQ(ProductCode(), laterCode);
    EXPECT_EQ(Entry(L"DisplayVersion"), laterVersion);
    EXPECT_TRUE(FileExists(Installed(L"Veilcast.exe")));
}

// One install per computer: each installer refuses while the other's install is there, and
// says which it is and how to remove it.
TEST_F(MsiTest, TheMachineWideAndThePerUserInstallRefuseEachOther) {
    std::wstring installer = EnvironmentValue(L"VEILCAST_INSTALLER");
    if (installer.empty()) GTEST_SKIP() << "no per-user installer";
    std::wstring perUser = folder_ + L"Per-user Veilcast";
    RegDeleteTreeW(HKEY_CURRENT_USER, kPerUserEntry);
    ASSERT_EQ(RunCaptured(installer, L"/S /D=" + perUser).code, 0u);
    EXPECT_EQ(Install(msi_).code, kInstallFailure) << lastLog_;
    ExpectNothingInstalled();
    // The per-user install is untouched.
    EXPECT_TRUE(FileExists(perUser + L"\\Veilcast.exe"));
    Process uninstall = Start(perUser + L"\\Uninstall.exe", L"/S");
    WaitForExit(uninstall, 30000);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return !RegistryKeyExists(HKEY_CURRENT_USER, kPerUserEntry) &&
                   !FileExists(perUser + L"\\Uninstall.exe");
        },
        30000));

    ASSERT_EQ(Install(msi_).code, 0u) << lastLog_;
    RunResult refused = RunCaptured(installer, L"/S /D=" + perUser);
    EXPECT_EQ(refused.code, 4u) << refused.output;
    EXPECT_NE(refused.output.find("already installed for all users"), std::string::npos)
        << refused.output;
    std::wstring code = ProductCode();
    EXPECT_NE(refused.output.find("msiexec /x " + std::string(code.begin(), code.end())),
              std::string::npos)
        << refused.output;
    EXPECT_FALSE(FileExists(perUser + L"\\Veilcast.exe"));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kPerUserEntry));
}

}  // namespace
}  // namespace e2e
