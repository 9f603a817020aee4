// Starting the real programs under the window system and watching what they do.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

constexpr DWORD kTimedOut = 0xFFFFFFFF;

// The folder that holds the built programs (this test program's own).
std::wstring BinFolder();
std::wstring TempFolder();
// A new empty folder under %TEMP%, never one that an earlier run used.
std::wstring NewScratchFolder();
// The value of an environment variable, or empty when it is unset (or longer than MAX_PATH).
std::wstring EnvironmentValue(const wchar_t* name);
// Copies the current build of a program (or the one in `from`) into `folder` and returns its
// path there.
std::wstring CopyProgram(const wchar_t* fileName, const std::wstring& folder,
                         const std::wstring& from = BinFolder());
std::wstring ReadTextFile(const std::wstring& path);
// The presenter's own settings file of the program named `settingsName`'s settings file, in
// %APPDATA%\Veilcast, and that folder.
std::wstring PresenterSettingsFolder();
std::wstring PresenterSettingsPath(const wchar_t* settingsName = L"Veilcast.exe.ini");
// Removes the presenter's own file of every test program, and anything in the folder's place.
void RemovePresenterSettings();
void WriteTextFile(const std::wstring& path, const std::string& text);
bool FileExists(const std::wstring& path);

struct Process {
    HANDLE handle = nullptr;
    DWORD id = 0;
};

Process Start(const std::wstring& program, const std::wstring& arguments = L"");
// The exit code, or kTimedOut after killing a process that did not end in time.
DWORD WaitForExit(Process& process, DWORD timeoutMs = 10000);
bool IsRunning(const Process& process);
void Kill(Process& process);

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);
// A top-level window of that class belonging to the process, once it exists.
HWND WaitForWindow(const wchar_t* className, const Process& process, DWORD timeoutMs = 10000);
HWND FindProcessWindow(const wchar_t* className, DWORD processId);
// The process's top-level windows, of that class only unless it is null, in the system's order.
std::vector<HWND> ProcessWindows(DWORD processId, const wchar_t* className = nullptr);
// The program's main window once start-up is over and it waits in its message loop. Its hotkey
// is registered by then: probing the combination any earlier could take it from the program.
HWND WaitForMainWindow(const Process& process, DWORD timeoutMs = 10000);

// True when another program holds the combination: registering it here then fails.
bool HotkeyIsHeld(UINT modifiers, UINT virtualKey);
// Presses the keys in order and releases them in reverse, as the keyboard would.
void PressKeys(const std::vector<WORD>& keys);

// The visible tray menu window, or null.
HWND VisibleMenu();

bool SameRect(const RECT& a, const RECT& b);

// A combination held by this test process "as another program", on a window of its own.
class HeldHotkey {
public:
    HeldHotkey(UINT modifiers, UINT virtualKey);
    ~HeldHotkey();
    HeldHotkey(const HeldHotkey&) = delete;
    HeldHotkey& operator=(const HeldHotkey&) = delete;
    bool held() const { return held_; }
    // The other program lets go of it.
    void Release();

private:
    HWND window_ = nullptr;
    bool held_ = false;
};

// What the shell's tray shows: each icon's tooltip (and those of deleted icons) and balloons,
// read from the shell's tooltip controls.
struct TrayText {
    std::wstring text;
    bool balloon;
    bool active;   // false for the tool a deleted icon left behind
    bool visible;  // a balloon is on screen
};
std::vector<TrayText> ReadTrayTexts();
// True when a present icon has exactly this tooltip.
bool TrayShowsTip(const std::wstring& tip);
// True when a balloon with exactly this text is there.
bool TrayShowsBalloon(const std::wstring& balloon);
// True while any balloon is on screen.
bool TrayShowsAnyBalloon();
// All of them, one a line, for failure messages.
std::wstring TrayTips();

}  // namespace e2e
