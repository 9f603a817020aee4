// The window operations against the real window system: what the switch relies on.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
