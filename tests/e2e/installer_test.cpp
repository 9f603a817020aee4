// The release's installer, run silently as those who deploy it would: what it installs, an
// install over a running Veilcast and over one that does not end, upgrades and the choices they
// keep, the uninstall, and its own resources. VEILCAST_INSTALLER
// names the installer and VEILCAST_PROGRAMS the programs it should install (scripts/test.sh
// passes both); without them these tests are skipped.
#include <windows.h>
#include <shlobj.h>

#include <fstream>
#include <iostream>

#include "e2e/install_support.h"
#include "e2e/presentation_fixture.h"
#include "version.h"

namespace e2e {
namespace {

const wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veilcast";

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

// A number of the installed-apps entry, or kMissing.
constexpr DWORD kMissing = 0xFFFFFFFF;
DWORD EntryNumber(const wchar_t* name) {
    DWORD value = 0, size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS) {
        return kMissing;
    }
    return value;
}

void SetEntryNumber(const wchar_t* name, DWORD value) {
    if (value == kMissing) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kUninstallKey, name);
    } else {
        RegSetKeyValueW(HKEY_CURRENT_USER, kUninstallKey, name, REG_DWORD, &value, sizeof(value));
    }
}

// A presenter's settings file, which no install may touch.
const char kSettingsBytes[] = "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=F9\r\n";
const std::wstring kSettings = L"[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=F9\r\n";

bool EntryExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

class InstallerTest : public InstalledVeilcastTest {
protected:
    void SetUp() override {
        installer_ = EnvironmentValue(L"VEILCAST_INSTALLER");
        programs_ = EnvironmentValue(L"VEILCAST_PROGRAMS");
        if (installer_.empty() || programs_.empty()) GTEST_SKIP() << "no installer to test";
        if (programs_.back() != L'\\') programs_ += L'\\';
        PresentationTest::SetUp();
        target_ = folder_ + L"Installed Veilcast";
        // An entry an earlier run left would give this one its folder and choices.
        RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
    }
    void TearDown() override {
        PresentationTest::TearDown();
        if (installer_.empty()) return;
        if (FileExists(target_ + L"\\Uninstall.exe")) Uninstall();
        // A copy that went to the default folder instead.
        if (FileExists(DefaultFolder() + L"\\Uninstall.exe")) Uninstall(DefaultFolder());
    }
    static std::wstring DefaultFolder() {
        return ShellFolder(CSIDL_LOCAL_APPDATA) + L"\\Programs\\Veilcast";
    }
    // A silent install into the test's folder; the installer's exit code.
    DWORD Install() {
        // /D comes last and unquoted, spaces and all.
        return RunInstaller(L"/S /D=" + target_);
    }
    DWORD RunInstaller(const std::wstring& arguments, DWORD timeoutMs = 30000) {
        Process setup = Start(installer_, arguments);
        DWORD start = GetTickCount();
        DWORD code = WaitForExit(setup, timeoutMs);
        lastMs_ = GetTickCount() - start;
        return code;
    }
    // The uninstall as deployment tools run it: the entry's QuietUninstallString, word for word;
    // its exit code. It ends when it is done, but for the uninstaller's own file, which a copy
    // of it removes once it has ended (a running program's file cannot be deleted).
    DWORD RunQuietUninstall(DWORD timeoutMs = 60000) {
        std::wstring command = EntryText(L"QuietUninstallString");
        size_t end = command.find(L'"', 1);
        if (command.empty() || command[0] != L'"' || end == std::wstring::npos) return kTimedOut;
        RunResult run = RunCaptured(command.substr(1, end - 1), command.substr(end + 2), timeoutMs);
        lastMs_ = run.ms;
        return run.code;
    }
    bool Uninstall() { return Uninstall(target_); }
    bool Uninstall(const std::wstring& folder) {
        RunResult run = RunCaptured(folder + L"\\Uninstall.exe", L"/S _?=" + folder, 60000);
        lastMs_ = run.ms;
        if (run.code != 0) return false;
        // Done when it ended: the entry and every file but its own.
        bool done = !EntryExists() && !FileExists(folder + L"\\Veilcast.exe");
        return WaitUntil([&] { return !FileExists(folder + L"\\Uninstall.exe"); }, 10000) && done;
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
    EXPECT_EQ(EntryText(L"DisplayVersion"), L"" VEILCAST_VERSION_TEXT);
    EXPECT_EQ(EntryText(L"Publisher"), L"The Veilcast authors");
    EXPECT_EQ(EntryText(L"InstallLocation"), target_);
    EXPECT_EQ(EntryText(L"DisplayIcon"), Installed(L"Veilcast.exe"));
    EXPECT_EQ(EntryText(L"UninstallString"), L"\"" + Installed(L"Uninstall.exe") + L"\"");
    EXPECT_EQ(EntryText(L"QuietUninstallString"),
              L"\"" + Installed(L"Uninstall.exe") + L"\" /S _?=" + target_);
    EXPECT_EQ(EntryNumber(L"NoModify"), 1u);
    EXPECT_EQ(EntryNumber(L"NoRepair"), 1u);
    EXPECT_GT(EntryNumber(L"EstimatedSize"), 100u) << "in KiB";
    // The choices, for the next install.
    EXPECT_EQ(EntryNumber(L"VeilcastBasic"), 0u);
    EXPECT_EQ(EntryNumber(L"StartMenuShortcuts"), 1u);
    EXPECT_EQ(EntryNumber(L"StartWithWindows"), 1u);
    // A silent install starts nothing.
    EXPECT_EQ(FindWindowW(L"VEILCAST", nullptr), nullptr);
}

TEST_F(InstallerTest, InstallOverARunningVeilcastEndsItShowsTheSlideShowAndStartsItAgain) {
    ASSERT_EQ(Install(), 0u);
    // The copy that runs is marked, so that the new one can be told from it.
    std::ofstream(Installed(L"Veilcast.exe").c_str(), std::ios::binary | std::ios::app) << "old";
    StartInstalledAndHide(Installed(L"Veilcast.exe"));
    if (HasFatalFailure()) return;

    ASSERT_EQ(Install(), 0u);
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
    EXPECT_TRUE(SlideShown()) << "the slide show was left hidden";
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")), ReadTextFile(programs_ + L"Veilcast.exe"));
    // The copy it ended runs again: a new process, of the file just installed.
    DWORD processId = WaitForStartedAgain();
    ASSERT_NE(processId, 0u) << "Veilcast was not started again";
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
    ASSERT_TRUE(process);
    wchar_t image[MAX_PATH] = L"";
    DWORD length = MAX_PATH;
    QueryFullProcessImageNameW(process, 0, image, &length);
    EXPECT_EQ(lstrcmpiW(image, Installed(L"Veilcast.exe").c_str()), 0) << image;
    PostMessageW(FindWindowW(L"VEILCAST", nullptr), WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);
}

TEST_F(InstallerTest, ACopyThatDoesNotEndStopsTheSilentInstallAfterFifteenSeconds) {
    StubbornVeilcast stubborn;
    ASSERT_TRUE(stubborn.window());
    DWORD code = RunInstaller(L"/S /D=" + target_, 60000);
    std::cout << "[ FIGURE   ] silent install over a copy that does not end: " << lastMs_
              << " ms\n";
    EXPECT_EQ(code, 2u) << "a silent install that could not end Veilcast must fail";
    EXPECT_NE(code, kTimedOut) << "still waiting after a minute";
    // 15 s in all: not given up at once, nor waited for round after round.
    EXPECT_GE(lastMs_, 14000u);
    EXPECT_LE(lastMs_, 25000u);
    EXPECT_GE(stubborn.closesAsked(), 1) << "it was never asked to end";
    EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe")));
    EXPECT_FALSE(EntryExists());
}

TEST_F(InstallerTest, AnUpgradeWithoutAFolderGoesWhereTheFirstInstallWent) {
    ASSERT_EQ(Install(), 0u);
    WriteTextFile(Installed(L"Veilcast.exe.ini"), kSettingsBytes);
    // The installed copy is marked, so that the upgrade's can be told from it.
    std::ofstream(Installed(L"Veilcast.exe").c_str(), std::ios::binary | std::ios::app) << "old";

    // What winget's upgrade runs: no folder given.
    ASSERT_EQ(RunInstaller(L"/S"), 0u);
    std::cout << "[ FIGURE   ] silent upgrade: " << lastMs_ << " ms\n";
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")), ReadTextFile(programs_ + L"Veilcast.exe"))
        << "the first install's copy was not upgraded";
    EXPECT_FALSE(FileExists(DefaultFolder() + L"\\Veilcast.exe")) << "a second copy";
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), kSettings);
    EXPECT_EQ(EntryText(L"InstallLocation"), target_);
    EXPECT_EQ(EntryText(L"UninstallString"), L"\"" + Installed(L"Uninstall.exe") + L"\"");

    // A folder given still wins.
    std::wstring elsewhere = folder_ + L"Another Place";
    ASSERT_EQ(RunInstaller(L"/S /D=" + elsewhere), 0u);
    EXPECT_TRUE(FileExists(elsewhere + L"\\Veilcast.exe"));
    EXPECT_EQ(EntryText(L"InstallLocation"), elsewhere);
    EXPECT_TRUE(Uninstall(elsewhere));
}

// A reinstall starts from the choices the previous one kept in the installed-apps entry; each
// step sets them there as that install's components page would have left them, then runs a
// plain silent install, which must make what is ticked and remove what is not.
TEST_F(InstallerTest, AReinstallKeepsTheChoicesAndRemovesWhatIsUnticked) {
    struct Step {
        const char* what;
        DWORD basic, startMenu, startup;  // kMissing: an entry from before choices were kept
        bool expectBasic, expectStartMenu, expectStartup;
    };
    const Step steps[] = {
        {"Basic ticked", 1, 1, 1, true, true, true},
        {"Basic unticked", 0, 1, 1, false, true, true},
        {"Startup unticked, Basic ticked", 1, 1, 0, true, true, false},
        {"Start menu unticked", 1, 0, 0, true, false, false},
        {"an entry that kept no choices: what is there", kMissing, kMissing, kMissing, true, false,
         false},
        {"all but Basic", 0, 1, 1, false, true, true},
    };
    ASSERT_EQ(Install(), 0u);
    WriteTextFile(Installed(L"Veilcast.exe.ini"), kSettingsBytes);
    const std::wstring menu = ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        SetEntryNumber(L"VeilcastBasic", step.basic);
        SetEntryNumber(L"StartMenuShortcuts", step.startMenu);
        SetEntryNumber(L"StartWithWindows", step.startup);
        ASSERT_EQ(RunInstaller(L"/S"), 0u);
        std::cout << "[ FIGURE   ] silent reinstall (" << step.what << "): " << lastMs_ << " ms\n";
        EXPECT_TRUE(FileExists(Installed(L"Veilcast.exe")));
        EXPECT_EQ(FileExists(Installed(L"VeilcastBasic.exe")), step.expectBasic);
        EXPECT_EQ(FileExists(menu), step.expectStartMenu);
        EXPECT_EQ(FileExists(menu + L"\\Veilcast.lnk"), step.expectStartMenu);
        EXPECT_EQ(FileExists(menu + L"\\Uninstall Veilcast.lnk"), step.expectStartMenu);
        EXPECT_EQ(FileExists(menu + L"\\Veilcast Basic.lnk"),
                  step.expectStartMenu && step.expectBasic);
        EXPECT_EQ(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"), step.expectStartup);
        EXPECT_EQ(EntryNumber(L"VeilcastBasic"), step.expectBasic ? 1u : 0u);
        EXPECT_EQ(EntryNumber(L"StartMenuShortcuts"), step.expectStartMenu ? 1u : 0u);
        EXPECT_EQ(EntryNumber(L"StartWithWindows"), step.expectStartup ? 1u : 0u);
        EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), kSettings);
        EXPECT_EQ(EntryText(L"InstallLocation"), target_);
    }
}

// Each choice on the command line of a silent install, over the choices kept from the install
// before it; the next plain install keeps them.
TEST_F(InstallerTest, TheCommandLineSwitchesChooseAndTheNextInstallKeepsThem) {
    struct Step {
        const wchar_t* arguments;
        bool basic, startMenu, startup;
    };
    const Step steps[] = {
        {L"/StartWithWindows=0", false, true, false},
        {L"", false, true, false},
        {L"/Basic=1 /StartMenu=0", true, false, false},
        {L"", true, false, false},
        {L"/StartWithWindows=1 /StartMenu=1 /Basic=0", false, true, true},
        {L"/basic=1", true, true, true},
    };
    const std::wstring menu = ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast";
    for (const Step& step : steps) {
        std::wstring what(step.arguments);
        SCOPED_TRACE(std::string(what.begin(), what.end()));
        ASSERT_EQ(RunInstaller(L"/S " + what + L" /D=" + target_), 0u);
        EXPECT_EQ(FileExists(Installed(L"VeilcastBasic.exe")), step.basic);
        EXPECT_EQ(FileExists(menu + L"\\Veilcast.lnk"), step.startMenu);
        EXPECT_EQ(FileExists(menu + L"\\Veilcast Basic.lnk"), step.startMenu && step.basic);
        EXPECT_EQ(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"), step.startup);
        EXPECT_EQ(EntryNumber(L"VeilcastBasic"), step.basic ? 1u : 0u);
        EXPECT_EQ(EntryNumber(L"StartMenuShortcuts"), step.startMenu ? 1u : 0u);
        EXPECT_EQ(EntryNumber(L"StartWithWindows"), step.startup ? 1u : 0u);
    }
}

TEST_F(InstallerTest, ASwitchWithAValueItDoesNotTakeStopsTheInstall) {
    const struct {
        const wchar_t* arguments;
        const char* says;
    } refused[] = {
        {L"/StartWithWindows=2", "/StartWithWindows takes 0 or 1, not \"2\""},
        {L"/StartMenu=yes", "/StartMenu takes 0 or 1, not \"yes\""},
        {L"/Basic=", "/Basic takes 0 or 1, not \"\""},
        {L"/Hotkey=65", "/Hotkey takes a hotkey code"},
        {L"/Hotkey=F9", "not \"F9\""},
        {L"/Basci=1", "/Basci=1 is no switch of this installer"},
        {L"/StartMenu", "/StartMenu is no switch of this installer"},
        {L"/Q", "/Q is no switch of this installer"},
        {L"\"/Basic=1\"", "\"/Basic=1\": this installer takes no quoted switches"},
    };
    for (const auto& c : refused) {
        std::wstring what(c.arguments);
        SCOPED_TRACE(std::string(what.begin(), what.end()));
        RunResult run = RunCaptured(installer_, L"/S " + what + L" /D=" + target_);
        EXPECT_EQ(run.code, 3u) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe")));
        EXPECT_FALSE(EntryExists());
    }
}

// /Hotkey writes the hotkey and its name into a settings file that names none, and leaves a
// presenter's choice as it is.
TEST_F(InstallerTest, TheHotkeySwitchWritesOnlyWhereNoHotkeyIsSet) {
    ASSERT_EQ(RunInstaller(L"/S /Hotkey=883 /D=" + target_), 0u);
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")),
              L"[Veilcast]\r\nHotkey=883\r\nHotkeyDisplayName=Ctrl + Alt + F4\r\n");
    WriteTextFile(Installed(L"Veilcast.exe.ini"), kSettingsBytes);
    ASSERT_EQ(RunInstaller(L"/S /Hotkey=3144 /D=" + target_), 0u);
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")), kSettings);
    // A file with other settings but no hotkey gets one.
    WriteTextFile(Installed(L"Veilcast.exe.ini"), "[Veilcast]\r\nOther=1\r\n");
    ASSERT_EQ(RunInstaller(L"/S /Hotkey=3144 /D=" + target_), 0u);
    EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe.ini")),
              L"[Veilcast]\r\nOther=1\r\nHotkey=3144\r\nHotkeyDisplayName=Win + Shift + H\r\n");
}

// The folder's switch as NSIS reads it: last and unquoted. Quoted, it would install into the
// default folder; a lower-case /s would open the interactive installer and wait.
TEST_F(InstallerTest, AQuotedFolderIsRefusedAndALowerCaseSIsSilent) {
    for (const std::wstring& quoted : {L"\"/D=" + target_ + L"\"", L"/D=\"" + target_ + L"\""}) {
        SCOPED_TRACE(std::string(quoted.begin(), quoted.end()));
        RunResult run = RunCaptured(installer_, L"/S " + quoted);
        EXPECT_EQ(run.code, 3u) << run.output;
        EXPECT_NE(run.output.find("/D= comes last and without quotes"), std::string::npos)
            << run.output;
        EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe")));
        EXPECT_FALSE(FileExists(DefaultFolder() + L"\\Veilcast.exe"));
        EXPECT_FALSE(EntryExists());
    }
    EXPECT_EQ(RunInstaller(L"/s /D=" + target_), 0u) << "not taken as silent";
    EXPECT_TRUE(FileExists(Installed(L"Veilcast.exe")));
}

// A lower version over a higher one is refused, as the MSI refuses it; the same version or a
// lower one installed is replaced.
TEST_F(InstallerTest, ALowerVersionOverAHigherOneIsRefused) {
    ASSERT_EQ(Install(), 0u);
    std::ofstream(Installed(L"Veilcast.exe").c_str(), std::ios::binary | std::ios::app) << "newer";
    const std::wstring newer = ReadTextFile(Installed(L"Veilcast.exe"));
    const struct {
        const wchar_t* installed;
        DWORD code;
    } cases[] = {{L"99.0.0", 5}, {L"" VEILCAST_VERSION_TEXT L".1", 5}, {L"0.1.0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed, c.installed + wcslen(c.installed)));
        RegSetKeyValueW(HKEY_CURRENT_USER, kUninstallKey, L"DisplayVersion", REG_SZ, c.installed,
                        static_cast<DWORD>((wcslen(c.installed) + 1) * sizeof(wchar_t)));
        RunResult run = RunCaptured(installer_, L"/S");
        EXPECT_EQ(run.code, c.code) << run.output;
        if (c.code == 0) {
            EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")),
                      ReadTextFile(programs_ + L"Veilcast.exe"));
            EXPECT_EQ(EntryText(L"DisplayVersion"), L"" VEILCAST_VERSION_TEXT);
        } else {
            std::wstring installed(c.installed);
            EXPECT_NE(
                run.output.find("Veilcast " + std::string(installed.begin(), installed.end()) +
                                " is installed for this user, newer than"),
                std::string::npos)
                << run.output;
            EXPECT_EQ(ReadTextFile(Installed(L"Veilcast.exe")), newer) << "it was replaced";
            EXPECT_EQ(EntryText(L"DisplayVersion"), installed);
        }
    }
}

TEST_F(InstallerTest, QuestionMarkPrintsTheSwitchesAndInstallsNothing) {
    RunResult run = RunCaptured(installer_, L"/?");
    EXPECT_EQ(run.code, 0u);
    for (const char* line : {"/S ", "/StartWithWindows=0|1", "/StartMenu=0|1", "/Basic=0|1",
                             "/Hotkey=<code>", "/D=<folder>"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << " in:\n" << run.output;
    }
    EXPECT_FALSE(EntryExists());
    EXPECT_FALSE(FileExists(DefaultFolder() + L"\\Veilcast.exe"));
}

TEST_F(InstallerTest, SilentUninstallRemovesWhatItMadeAndKeepsTheSettings) {
    ASSERT_EQ(Install(), 0u);
    WriteTextFile(Installed(L"Veilcast.exe.ini"),
                  "[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=F9\r\n");
    ASSERT_TRUE(Uninstall());
    std::cout << "[ FIGURE   ] silent uninstall (QuietUninstallString): " << lastMs_ << " ms\n";
    for (const wchar_t* file : {L"Veilcast.exe", L"README.txt", L"LICENSE.txt", L"Uninstall.exe"}) {
        EXPECT_FALSE(FileExists(Installed(file))) << file;
    }
    EXPECT_FALSE(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"));
    EXPECT_FALSE(FileExists(ShellFolder(CSIDL_PROGRAMS) + L"\\Veilcast"));
    EXPECT_FALSE(EntryExists());
    EXPECT_TRUE(FileExists(Installed(L"Veilcast.exe.ini"))) << "a silent uninstall keeps it";
}

// The uninstall's exit code is what happened: 2 and nothing removed when Veilcast does not end,
// 6 and the entry kept when a file cannot be removed; then 0 once it can.
TEST_F(InstallerTest, TheUninstallEndsWithWhatItCouldNotDo) {
    ASSERT_EQ(RunInstaller(L"/S /Basic=1 /D=" + target_), 0u);
    {
        StubbornVeilcast stubborn;
        ASSERT_TRUE(stubborn.window());
        EXPECT_EQ(RunQuietUninstall(), 2u);
        std::cout << "[ FIGURE   ] silent uninstall over a copy that does not end: " << lastMs_
                  << " ms\n";
        EXPECT_GE(stubborn.closesAsked(), 1) << "it was never asked to end";
    }
    for (const wchar_t* file : {L"Veilcast.exe", L"VeilcastBasic.exe", L"Uninstall.exe"}) {
        EXPECT_TRUE(FileExists(Installed(file))) << file;
    }
    EXPECT_TRUE(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"));
    EXPECT_TRUE(EntryExists());

    // Another program holds Veilcast Basic open, sharing nothing.
    HANDLE held = CreateFileW(Installed(L"VeilcastBasic.exe").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RunQuietUninstall(), 6u);
    CloseHandle(held);
    EXPECT_TRUE(FileExists(Installed(L"VeilcastBasic.exe")));
    EXPECT_FALSE(FileExists(Installed(L"Veilcast.exe")));
    EXPECT_TRUE(FileExists(Installed(L"Uninstall.exe"))) << "nothing left to try again with";
    EXPECT_TRUE(EntryExists());

    EXPECT_EQ(RunQuietUninstall(), 0u);
    EXPECT_FALSE(EntryExists());
    EXPECT_FALSE(FileExists(Installed(L"VeilcastBasic.exe")));
    EXPECT_FALSE(FileExists(ShellFolder(CSIDL_STARTUP) + L"\\Veilcast.lnk"));
    EXPECT_TRUE(WaitUntil([&] { return !FileExists(target_); }, 10000)) << "the folder stays";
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
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(VEILCAST_VERSION_MINOR, VEILCAST_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(0, VEILCAST_VERSION_PATCH));
    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904b0\\ProductVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, L"" VEILCAST_VERSION_TEXT);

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
