// The single-instance guard's calls against the real system: the mutex a copy keeps is handed
// to a waiting start when that copy's thread ends without letting go, and a window's mark is read
// as another program would read it.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <thread>

#include "platform/single_instance.h"

namespace {

std::wstring ProbeMutexName(const wchar_t* what) {
    return L"Local\\VeilcastProbe." + std::wstring(what) + L"." +
           std::to_wstring(GetCurrentProcessId());
}

// A thread that takes the mutex, as another copy's main thread does, and ends when told to.
class OtherCopy {
public:
    explicit OtherCopy(const std::wstring& name)
        : told_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_([this, name] {
              took_ = platform::TakeNamedMutex(name.c_str());
              SetEvent(ready_);
              WaitForSingleObject(told_, 10000);
          }) {
        WaitForSingleObject(ready_, 10000);
    }
    ~OtherCopy() {
        End();
        CloseHandle(told_);
        CloseHandle(ready_);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    bool took() const { return took_; }
    // The thread ends without letting go of the mutex, as a process that ends.
    void End() {
        SetEvent(told_);
        if (thread_.joinable()) thread_.join();
    }

private:
    HANDLE told_;
    HANDLE ready_;
    bool took_ = false;
    std::thread thread_;
};

TEST(RealSingleInstance, AStartWaitsForTheMutexAndTakesItOverWhenTheOtherCopyEnds) {
    std::wstring name = ProbeMutexName(L"Handover");
    OtherCopy other(name);
    ASSERT_TRUE(other.took());
    EXPECT_FALSE(platform::TakeNamedMutex(name.c_str()));

    DWORD start = GetTickCount();
    EXPECT_FALSE(platform::WaitForNamedMutex(name.c_str(), 200)) << "held, yet handed over";
    DWORD waitedMs = GetTickCount() - start;

    other.End();
    start = GetTickCount();
    EXPECT_TRUE(platform::WaitForNamedMutex(name.c_str(), 5000));
    DWORD handedMs = GetTickCount() - start;
    std::cout << "[ FIGURE   ] a wait of 200 ms on a held mutex returned after " << waitedMs
              << " ms; after the holder ended, the mutex came in " << handedMs << " ms\n";

    // This thread holds it now: another start finds it taken and may not take it over.
    bool laterTook = true, laterWaited = true;
    std::thread later([&] {
        laterTook = platform::TakeNamedMutex(name.c_str());
        laterWaited = platform::WaitForNamedMutex(name.c_str(), 100);
    });
    later.join();
    EXPECT_FALSE(laterTook);
    EXPECT_FALSE(laterWaited);
}

TEST(RealSingleInstance, NoMutexLeftToWaitForIsTakenAtOnce) {
    std::wstring name = ProbeMutexName(L"None");
    EXPECT_TRUE(platform::WaitForNamedMutex(name.c_str(), 0));
    bool otherTook = true;
    std::thread other([&] { otherTook = platform::TakeNamedMutex(name.c_str()); });
    other.join();
    EXPECT_FALSE(otherTook) << "the mutex waited for was not kept";
}

TEST(RealSingleInstance, AWindowsMarkIsReadAndAPostToAWindowThatWentFails) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VeilcastProbeMark";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"VeilcastProbeMark", L"", WS_POPUP, 0, 0, 10,
                                  10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(window);
    EXPECT_FALSE(platform::WindowHasProperty(window, L"VeilcastProbeEnding"));
    SetPropW(window, L"VeilcastProbeEnding", reinterpret_cast<HANDLE>(TRUE));
    EXPECT_TRUE(platform::WindowHasProperty(window, L"VeilcastProbeEnding"));
    EXPECT_FALSE(platform::WindowHasProperty(window, L"VeilcastProbeOther"));
    EXPECT_TRUE(platform::PostToWindow(window, WM_NULL));
    RemovePropW(window, L"VeilcastProbeEnding");
    DestroyWindow(window);
    EXPECT_FALSE(platform::PostToWindow(window, WM_NULL));
    EXPECT_FALSE(platform::WindowHasProperty(window, L"VeilcastProbeEnding"));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

}  // namespace
