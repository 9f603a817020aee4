// What both installers' tests share: the shell's folders, and an installer run with its exit
// code, its time and what it printed.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "e2e/presentation_fixture.h"

namespace e2e {

// A test of an installer that runs over an installed Veilcast.
class InstalledVeilcastTest : public PresentationTest {
protected:
    // Starts the installed program over the stand-in's slide show and hides the slide show.
    void StartInstalledAndHide(const std::wstring& program);
    // The process id of the Veilcast that runs once the install has started it again (not the
    // one this test started), or 0 after 10 s without one.
    DWORD WaitForStartedAgain();
};

// A window of class VEILCAST that never ends when asked to, as a copy running as administrator
// (which an installer's request does not reach) would behave.
class StubbornVeilcast {
public:
    StubbornVeilcast();
    ~StubbornVeilcast();
    StubbornVeilcast(const StubbornVeilcast&) = delete;
    StubbornVeilcast& operator=(const StubbornVeilcast&) = delete;
    HWND window() const { return window_; }
    int closesAsked() const { return closes_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Run();
    std::atomic<HWND> window_{nullptr};
    std::atomic<int> closes_{0};
    std::thread thread_;
};

std::wstring ShellFolder(int folder);

struct RunResult {
    DWORD code = 0;
    DWORD ms = 0;
    std::string output;  // its standard output and error
};

// Runs the program with `arguments`, its output into a file of its own, and waits for it.
RunResult RunCaptured(const std::wstring& program, const std::wstring& arguments,
                      DWORD timeoutMs = 60000);

// A value of a key, or empty / kNoNumber.
constexpr DWORD kNoNumber = 0xFFFFFFFF;
std::wstring RegistryText(HKEY root, const std::wstring& key, const wchar_t* name);
DWORD RegistryNumber(HKEY root, const std::wstring& key, const wchar_t* name);
bool RegistryKeyExists(HKEY root, const std::wstring& key);

}  // namespace e2e
