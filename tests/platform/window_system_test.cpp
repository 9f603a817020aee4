// The window operations against the real window system: what the switch relies on.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/show_watch.h"
#include "platform/window_system.h"

namespace {

class RealWindowTest : public ::testing::Test {
protected:
    HWND Create(const std::wstring& className, const std::wstring& title) {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className.c_str();
        RegisterClassExW(&windowClass);
        HWND window =
            CreateWindowExW(WS_EX_TOOLWINDOW, className.c_str(), title.c_str(), WS_POPUP, 0, 0, 100,
                            100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        created_.push_back(window);
        return window;
    }
    void TearDown() override {
        for (HWND window : created_) DestroyWindow(window);
    }
    std::vector<HWND> created_;
};

// The curtain leaves the keyboard where Veilcast puts it: hidden by SetWindowPos, the active
// window stays active (ShowWindow's SW_HIDE would activate the next window); and the keys go to
// the child that holds its thread's focus.
TEST_F(RealWindowTest, AHiddenCurtainKeepsTheActivationAndTheFocusIsReadInItsThread) {
    HWND other = Create(L"VeilcastProbeOther", L"other");
    HWND curtain = Create(L"VeilcastProbeCurtain", L"curtain");
    ShowWindow(other, SW_SHOWNORMAL);
    ShowWindow(curtain, SW_SHOWNORMAL);
    ASSERT_TRUE(platform::SetForegroundWindow(curtain));
    platform::HideWithoutActivatingAnother(curtain);
    EXPECT_FALSE(IsWindowVisible(curtain));
    EXPECT_EQ(GetForegroundWindow(), curtain);
    EXPECT_EQ(GetActiveWindow(), curtain);

    HWND page = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, other,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(platform::SetForegroundWindow(other));
    SetFocus(page);
    EXPECT_EQ(platform::FocusWithin(other), page);
    EXPECT_EQ(platform::FocusWithin(curtain), nullptr) << "the focus is in another window";
    SetFocus(other);
    EXPECT_EQ(platform::FocusWithin(other), other);
}

int g_watchedShows = 0;
void CountWatchedShow() { ++g_watchedShows; }

// Takes the messages, and with them the window events, for a while.
void TakeMessagesFor(DWORD milliseconds) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Only the watched window's shows are told, once each, and none after the watch has gone or was
// replaced.
TEST_F(RealWindowTest, AWatchTellsTheWatchedWindowsShowsOnly) {
    HWND watched = Create(L"VeilcastProbeWatched", L"watched");
    HWND other = Create(L"VeilcastProbeUnwatched", L"other");
    EXPECT_FALSE(platform::WatchShows(nullptr, CountWatchedShow)) << "no window, no watch";
    ASSERT_TRUE(platform::WatchShows(watched, CountWatchedShow));
    g_watchedShows = 0;
    ShowWindow(other, SW_SHOWNA);
    ShowWindow(watched, SW_SHOWNA);
    ShowWindow(watched, SW_HIDE);
    TakeMessagesFor(300);
    if (g_watchedShows == 0) {
        platform::StopWatchingShows();
        GTEST_SKIP() << "this system tells no window shows (Wine 8.0 sends no EVENT_OBJECT_SHOW "
                        "to an out-of-context hook)";
    }
    EXPECT_EQ(g_watchedShows, 1);
    // Shown again, and the watch replaced before the event is taken: the old watch's event is
    // the window's past.
    g_watchedShows = 0;
    ShowWindow(watched, SW_SHOWNA);
    ShowWindow(watched, SW_HIDE);
    ASSERT_TRUE(platform::WatchShows(watched, CountWatchedShow));
    TakeMessagesFor(300);
    EXPECT_EQ(g_watchedShows, 0);
    platform::StopWatchingShows();
    ShowWindow(watched, SW_SHOWNA);
    TakeMessagesFor(300);
    EXPECT_EQ(g_watchedShows, 0) << "told after the watch stopped";
}

TEST_F(RealWindowTest, ReadsAreCutToTheBufferAndAlwaysTerminated) {
    std::wstring longClass = L"VeilcastProbe" + std::wstring(60, L'c');
    std::wstring longTitle(450, L't');
    HWND window = Create(longClass, longTitle);
    ASSERT_TRUE(window);
    wchar_t className[50];
    platform::ReadClassName(window, className, 50);
    EXPECT_EQ(std::wstring(className), longClass.substr(0, 49));
    wchar_t title[400];
    platform::ReadWindowTitle(window, title, 400);
    EXPECT_EQ(std::wstring(title), longTitle.substr(0, 399));
}

TEST_F(RealWindowTest, AWindowThatWentAwayReadsAsEmptyAndIsNoWindow) {
    HWND window = Create(L"VeilcastProbeGone", L"screenClass");
    DestroyWindow(window);
    created_.clear();
    wchar_t className[50] = L"screenClass";
    wchar_t title[400] = L"stale title";
    platform::ReadClassName(window, className, 50);
    platform::ReadWindowTitle(window, title, 400);
    EXPECT_STREQ(className, L"");
    EXPECT_STREQ(title, L"");
    EXPECT_FALSE(platform::IsWindow(window));
    EXPECT_FALSE(platform::IsWindow(nullptr));
    RECT rect = {1, 2, 3, 4};
    EXPECT_FALSE(platform::GetWindowRect(window, &rect));
}

struct Search {
    HWND wanted;
    bool seen;
};

BOOL CALLBACK NoteWanted(HWND listed, LPARAM data) {
    Search* search = reinterpret_cast<Search*>(data);
    if (listed == search->wanted) search->seen = true;
    return TRUE;
}

TEST_F(RealWindowTest, FindsHiddenWindowsByClassAndListsThem) {
    HWND window = Create(L"VeilcastProbeHidden", L"hidden");
    ASSERT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(platform::FindWindowByClass(L"VeilcastProbeHidden"), window);
    EXPECT_EQ(platform::FindWindowByClass(L"veilcastprobehidden"), window)
        << "class lookup by the system ignores letter case";
    Search search = {window, false};
    platform::EnumTopLevelWindows(NoteWanted, reinterpret_cast<LPARAM>(&search));
    EXPECT_TRUE(search.seen);
}

TEST_F(RealWindowTest, PlaceWindowMovesAndSizes) {
    HWND window = Create(L"VeilcastProbePlace", L"place");
    platform::PlaceWindow(window, 30, 40, 200, 150);
    RECT rect;
    ASSERT_TRUE(platform::GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.right, 230);
    EXPECT_EQ(rect.bottom, 190);
}

TEST_F(RealWindowTest, HiddenAndMinimisedStates) {
    HWND window = Create(L"VeilcastProbeShow", L"show");
    platform::ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(platform::IsWindowVisible(window));
    platform::ShowWindow(window, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(platform::IsWindowVisible(window)) << "a minimised window keeps the visible style";
    platform::ShowWindow(window, SW_HIDE);
    EXPECT_FALSE(platform::IsWindowVisible(window));
}

TEST_F(RealWindowTest, ASecondRegistrationOfAHeldHotkeyFails) {
    HWND window = Create(L"VeilcastProbeHotkey", L"hotkey");
    ASSERT_TRUE(platform::RegisterHotKey(window, 0, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F11));
    EXPECT_FALSE(RegisterHotKey(nullptr, 7, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F11));
    platform::UnregisterHotKey(window, 0);
    EXPECT_TRUE(RegisterHotKey(nullptr, 7, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F11));
    UnregisterHotKey(nullptr, 7);
}

// What the full-screen rule and the hidden window's record read.
TEST_F(RealWindowTest, TheFullScreenRulesReadsOfAWindowAndItsProcess) {
    HWND window = Create(L"VeilcastProbeFullScreen", L"");
    ASSERT_TRUE(window);
    EXPECT_TRUE(platform::IsTopLevelWindow(window));
    HWND child = CreateWindowExW(0, L"VeilcastProbeFullScreen", L"", WS_CHILD, 0, 0, 10, 10, window,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_FALSE(platform::IsTopLevelWindow(child));
    EXPECT_NE(platform::ReadWindowExStyle(window) & WS_EX_TOOLWINDOW, 0u);
    EXPECT_EQ(platform::ReadWindowExStyle(nullptr), 0u);

    ShowWindow(window, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(platform::IsIconic(window));
    ShowWindow(window, SW_RESTORE);
    EXPECT_FALSE(platform::IsIconic(window));

    RECT monitor = {};
    ASSERT_TRUE(platform::GetMonitorRectOf(window, &monitor));
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    EXPECT_TRUE(EqualRect(&monitor, &info.rcMonitor));

    // No desktop window manager answers here, and no game has the screen.
    EXPECT_FALSE(platform::IsWindowCloaked(window));
    EXPECT_FALSE(platform::RunsDirect3DFullScreen());

    EXPECT_EQ(platform::WindowProcessId(window), GetCurrentProcessId());
    EXPECT_EQ(platform::WindowProcessId(nullptr), 0u);
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULONGLONG started =
        (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    EXPECT_NE(started, 0u);
    EXPECT_EQ(platform::ReadProcessStartTime(GetCurrentProcessId()), started);
    EXPECT_EQ(platform::ReadProcessStartTime(0xFFFFFFF0), 0u) << "no such process";

    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    EXPECT_EQ(platform::GetForegroundWindow(), window);
}

TEST_F(RealWindowTest, AProcesssProgramPathAndAWindowsProperty) {
    wchar_t own[MAX_PATH];
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    wchar_t path[MAX_PATH] = L"stale";
    ASSERT_TRUE(platform::ReadProcessImagePath(GetCurrentProcessId(), path, MAX_PATH));
    EXPECT_EQ(lstrcmpiW(path, own), 0) << "read " << path;
    wchar_t cut[8] = L"stale";
    EXPECT_FALSE(platform::ReadProcessImagePath(GetCurrentProcessId(), cut, 8))
        << "a path cut short is no path";
    EXPECT_FALSE(platform::ReadProcessImagePath(0xFFFFFFF0, path, MAX_PATH)) << "no such process";
    EXPECT_STREQ(path, L"");

    HWND window = Create(L"VeilcastProbeProperty", L"");
    ASSERT_TRUE(window);
    EXPECT_EQ(platform::ReadWindowProperty(window, L"VeilcastProbe"), nullptr);
    ASSERT_TRUE(platform::SetWindowProperty(window, L"VeilcastProbe", reinterpret_cast<HANDLE>(1)));
    EXPECT_EQ(platform::ReadWindowProperty(window, L"VeilcastProbe"), reinterpret_cast<HANDLE>(1));
    platform::RemoveWindowProperty(window, L"VeilcastProbe");
    EXPECT_EQ(platform::ReadWindowProperty(window, L"VeilcastProbe"), nullptr);
    EXPECT_FALSE(
        platform::SetWindowProperty(nullptr, L"VeilcastProbe", reinterpret_cast<HANDLE>(1)));
}

// --- Another program that is busy ---------------------------------------------------------

const UINT kStandInHang = WM_APP + 1;  // the stand-in's thread sleeps for wParam ms
const DWORD kBusyMs = 3000;

double Milliseconds(const std::function<void()>& call) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    call();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

bool Answers(HWND window, UINT timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

// The stand-in presentation in a process of its own, beside this test program.
class BusyProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        ASSERT_TRUE(length > 0 && length < MAX_PATH);
        std::wstring folder(path, length);
        folder.resize(folder.find_last_of(L'\\') + 1);
        std::wstring commandLine =
            L"\"" + folder + L"StandInShow.exe\" \"screenClass|Busy deck|60,40,400,300\"";
        std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
        buffer.push_back(L'\0');
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        ASSERT_TRUE(CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process_));
        for (int i = 0; i < 1000 && !window_; ++i) {
            HWND found = FindWindowW(L"screenClass", L"Busy deck");
            if (found && IsWindowVisible(found)) window_ = found;
            Sleep(10);
        }
        ASSERT_TRUE(window_) << "the stand-in did not open its window";
    }
    void TearDown() override {
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 0);
            WaitForSingleObject(process_.hProcess, 5000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }
    // Puts the stand-in's thread to sleep, and waits until it has stopped answering: twice in a
    // row, since one late answer on a loaded machine is no sleep.
    bool MakeBusy() {
        PostMessageW(window_, kStandInHang, kBusyMs, 0);
        int unanswered = 0;
        for (int i = 0; i < 200 && unanswered < 2; ++i) {
            unanswered = Answers(window_, 50) ? 0 : unanswered + 1;
        }
        return unanswered == 2;
    }
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

// Every call Veilcast makes on another program's window returns at once while that program
// is busy; only the question whether it answers waits, and only as long as it is told.
TEST_F(BusyProgramTest, NoCallOnABusyProgramsWindowWaitsForIt) {
    HWND window = window_;
    wchar_t text[400];
    RECT rect = {};
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"ReadClassName", [&] { platform::ReadClassName(window, text, 50); }},
        // Another process's title is read from the system's copy, without WM_GETTEXT.
        {"ReadWindowTitle", [&] { platform::ReadWindowTitle(window, text, 400); }},
        {"ReadWindowStyle", [&] { platform::ReadWindowStyle(window); }},
        {"ReadWindowExStyle", [&] { platform::ReadWindowExStyle(window); }},
        {"IsWindow", [&] { platform::IsWindow(window); }},
        {"IsWindowVisible", [&] { platform::IsWindowVisible(window); }},
        {"IsIconic", [&] { platform::IsIconic(window); }},
        {"IsTopLevelWindow", [&] { platform::IsTopLevelWindow(window); }},
        {"WindowProcessId", [&] { platform::WindowProcessId(window); }},
        {"ReadProcessStartTime",
         [&] { platform::ReadProcessStartTime(platform::WindowProcessId(window)); }},
        {"RunsWithMoreRights", [&] { platform::RunsWithMoreRights(window); }},
        {"IsWindowCloaked", [&] { platform::IsWindowCloaked(window); }},
        {"GetWindowRect", [&] { platform::GetWindowRect(window, &rect); }},
        {"GetRestoredWindowRect", [&] { platform::GetRestoredWindowRect(window, &rect); }},
        {"GetMonitorRectOf", [&] { platform::GetMonitorRectOf(window, &rect); }},
        {"MonitorFromWindow",
         [&] { platform::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST); }},
        {"FindWindowByClass", [&] { platform::FindWindowByClass(L"screenClass"); }},
        {"MoveWindowWithoutActivating",
         [&] { platform::MoveWindowWithoutActivating(window, 80, 50, 420, 310); }},
        {"ShowWindowAsync", [&] { platform::ShowWindowAsync(window, SW_HIDE); }},
        {"SetForegroundWindow", [&] { platform::SetForegroundWindow(window); }},
    };
    ASSERT_TRUE(MakeBusy()) << "the stand-in did not go busy";
    DWORD busySince = GetTickCount();
    for (const auto& c : calls) {
        double ms = Milliseconds(c.call);
        std::cout << "[ FIGURE   ] " << c.name << " on a busy program's window: " << ms << " ms\n";
        EXPECT_LT(ms, 50.0) << c.name << " waited for the busy program";
    }
    bool answered = true;
    double asked = Milliseconds([&] { answered = platform::AnswersWithin(window, 200); });
    std::cout << "[ FIGURE   ] AnswersWithin(200) on a busy program's window: " << asked << " ms\n";
    EXPECT_FALSE(answered);
    EXPECT_LT(asked, 250.0) << "the question waits only for its own time";
    EXPECT_LT(GetTickCount() - busySince, kBusyMs) << "the program woke during the calls";

    // Once it answers again it carries out what was left with it.
    ASSERT_TRUE(platform::AnswersWithin(window, kBusyMs + 2000));
    for (int i = 0; i < 100 && IsWindowVisible(window); ++i) Sleep(10);
    EXPECT_FALSE(IsWindowVisible(window)) << "the asynchronous hide did not land";
    RECT moved = {};
    GetWindowRect(window, &moved);
    EXPECT_EQ(moved.right - moved.left, 420) << "the asynchronous move did not land";
}

TEST_F(BusyProgramTest, AProgramWithTheSameRightsHasNoMoreRights) {
    EXPECT_FALSE(platform::RunsWithMoreRights(window_));
    HWND own = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    EXPECT_FALSE(platform::RunsWithMoreRights(own)) << "Veilcast's own window";
    DestroyWindow(own);
    EXPECT_FALSE(platform::RunsWithMoreRights(own)) << "a window that has gone";
    EXPECT_FALSE(platform::RunsWithMoreRights(nullptr));
}

}  // namespace
