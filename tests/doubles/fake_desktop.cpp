#include "doubles/fake_desktop.h"

#include <algorithm>
#include <cstdio>

#include "platform/window_system.h"

namespace fake {
namespace {

// Handles are 1-based indexes into the list; the two fixed windows come first.
std::vector<Window> g_windows;
std::vector<std::string> g_calls;
std::vector<std::string> g_hotkeys;
DWORD g_now = 0;
bool g_refuseHotkeys = false;
bool g_refuseNoRepeat = false;
bool g_elevated = false;
bool g_threadDpiAvailable = true;
std::string g_threadDpi = "unaware";
HWND g_foreground = nullptr;
RECT g_monitor = {0, 0, 1024, 768};
bool g_direct3DFullScreen = false;

const char* const kQueries[] = {
    "FindWindowByClass", "EnumTopLevelWindows", "ReadClassName", "ReadWindowTitle", "IsWindow",
    "IsWindowVisible",   "GetDesktopWindow",    "GetWindowRect", "AnswersWithin",   "RunsElevated"};
// The reads of the full-screen rule and of the hidden window's record.
const char* const kWindowReads[] = {
    "ReadWindowStyle",     "GetForegroundWindow", "IsTopLevelWindow", "IsWindowMinimised",
    "ReadWindowExStyle",   "GetMonitorRectOf",    "IsWindowCloaked",  "RunsDirect3DFullScreen",
    "ReadWindowProcessId", "ReadProcessStartTime"};

// Contexts are handed out as these two handles.
const DPI_AWARENESS_CONTEXT kUnawareContext = reinterpret_cast<DPI_AWARENESS_CONTEXT>(0x11);
const DPI_AWARENESS_CONTEXT kPerMonitorContext = reinterpret_cast<DPI_AWARENESS_CONTEXT>(0x22);

Window* Find(HWND handle) {
    size_t index = reinterpret_cast<size_t>(handle);
    if (index == 0 || index > g_windows.size()) return nullptr;
    return &g_windows[index - 1];
}

HWND HandleOf(size_t index) { return reinterpret_cast<HWND>(index + 1); }

std::string NameOf(HWND handle) {
    Window* window = Find(handle);
    return window ? window->name : (handle ? "?" : "null");
}

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += static_cast<char>(*text < 128 ? *text : '?');
    return out;
}

// Records the call and lets a window scripted to vanish before it go away first.
Window* Enter(const char* operation, HWND handle, const std::string& arguments = "") {
    Window* window = Find(handle);
    if (window && window->exists && window->vanishBefore == operation) window->exists = false;
    std::string call = std::string(operation) + "(" + NameOf(handle);
    if (!arguments.empty()) call += "," + arguments;
    g_calls.push_back(call + ")");
    return window && window->exists ? window : nullptr;
}

void CopyCut(const std::wstring& text, wchar_t* buffer, int capacity) {
    size_t length = std::min(text.size(), static_cast<size_t>(capacity - 1));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), buffer);
    buffer[length] = L'\0';
}

}  // namespace

void Reset() {
    g_windows.clear();
    g_calls.clear();
    g_hotkeys.clear();
    g_now = 0;
    g_refuseHotkeys = false;
    g_refuseNoRepeat = false;
    g_elevated = false;
    g_threadDpiAvailable = true;
    g_threadDpi = "unaware";
    g_foreground = nullptr;
    g_monitor = RECT{0, 0, 1024, 768};
    g_direct3DFullScreen = false;
    g_windows.push_back(
        {"main", L"VEILCAST", L"Veilcast", RECT{0, 0, 640, 480}, false, false, true, ""});
    g_windows.back().processId = 1;
    g_windows.back().exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    g_windows.push_back({"desktop", L"#32769", L"", RECT{0, 0, 1024, 768}, true, false, true, ""});
    g_windows.back().processId = 2;
    g_windows.back().style = WS_POPUP | WS_VISIBLE;
}

HWND AddWindow(const std::string& name, const std::wstring& className, const std::wstring& title,
               bool visible, RECT rect) {
    g_windows.push_back({name, className, title, rect, visible, false, true, ""});
    HWND handle = HandleOf(g_windows.size() - 1);
    g_windows.back().processId = 1000 + static_cast<DWORD>(reinterpret_cast<size_t>(handle));
    g_windows.back().processStarted = 5000 + reinterpret_cast<size_t>(handle);
    return handle;
}

Window& At(HWND window) { return *Find(window); }
HWND MainWindow() { return HandleOf(0); }
HWND Desktop() { return HandleOf(1); }
const std::vector<std::string>& Calls() { return g_calls; }
void ClearCalls() { g_calls.clear(); }
DWORD Now() { return g_now; }
const std::vector<std::string>& Hotkeys() { return g_hotkeys; }
void RefuseHotkeys(bool refuse) { g_refuseHotkeys = refuse; }
void RefuseNoRepeat(bool refuse) { g_refuseNoRepeat = refuse; }
void SetElevated(bool elevated) { g_elevated = elevated; }
void SetThreadDpiAvailable(bool available) { g_threadDpiAvailable = available; }
const std::string& ThreadDpi() { return g_threadDpi; }
void Record(const std::string& call) { g_calls.push_back(call); }
void SetForeground(HWND window) { g_foreground = window; }
HWND Foreground() { return g_foreground; }
void SetMonitorRect(RECT rect) { g_monitor = rect; }
void SetDirect3DFullScreen(bool running) { g_direct3DFullScreen = running; }

std::vector<std::string> Actions() {
    std::vector<std::string> actions;
    for (const std::string& call : g_calls) {
        std::string operation = call.substr(0, call.find('('));
        if (std::find(std::begin(kQueries), std::end(kQueries), operation) == std::end(kQueries) &&
            std::find(std::begin(kWindowReads), std::end(kWindowReads), operation) ==
                std::end(kWindowReads)) {
            actions.push_back(call);
        }
    }
    return actions;
}

}  // namespace fake

// The window operations, served by the scripted desktop.
namespace platform {

using fake::Enter;

HWND FindWindowByClass(const wchar_t* className) {
    fake::g_calls.push_back("FindWindowByClass(" + fake::Narrow(className) + ")");
    // The top-level windows the program looks for are the presentation's, listed from index 2.
    for (size_t i = 2; i < fake::g_windows.size(); ++i) {
        const fake::Window& window = fake::g_windows[i];
        if (window.exists && window.className == className) return fake::HandleOf(i);
    }
    return nullptr;
}

void EnumTopLevelWindows(WNDENUMPROC callback, LPARAM data) {
    fake::g_calls.push_back("EnumTopLevelWindows()");
    for (size_t i = 0; i < fake::g_windows.size(); ++i) {
        // The desktop window is the parent of the listed windows, not one of them.
        if (i == 1 || !fake::g_windows[i].exists) continue;
        if (!callback(fake::HandleOf(i), data)) return;
    }
}

void ReadClassName(HWND handle, wchar_t* buffer, int capacity) {
    fake::Window* window = Enter("ReadClassName", handle);
    buffer[0] = L'\0';
    if (window) fake::CopyCut(window->className, buffer, capacity);
}

void ReadWindowTitle(HWND handle, wchar_t* buffer, int capacity) {
    fake::Window* window = Enter("ReadWindowTitle", handle);
    buffer[0] = L'\0';
    if (window) fake::CopyCut(window->title, buffer, capacity);
}

DWORD ReadWindowStyle(HWND handle) {
    fake::Window* window = Enter("ReadWindowStyle", handle);
    return window ? window->style : 0;
}

bool IsWindow(HWND handle) { return Enter("IsWindow", handle) != nullptr; }

bool IsWindowVisible(HWND handle) {
    fake::Window* window = Enter("IsWindowVisible", handle);
    return window && window->visible;
}

void ShowWindow(HWND handle, int command) {
    fake::Window* window = Enter("ShowWindow", handle, std::to_string(command));
    if (!window) return;
    if (command == SW_HIDE && window->refusesHide) return;
    window->visible = command != SW_HIDE;
    if (command == SW_SHOWMINNOACTIVE) window->minimised = true;
    if (command == SW_SHOWNORMAL) window->minimised = false;
}

void SetForegroundWindow(HWND handle) {
    if (Enter("SetForegroundWindow", handle)) fake::g_foreground = handle;
}

HWND GetDesktopWindow() {
    fake::g_calls.push_back("GetDesktopWindow()");
    return fake::Desktop();
}

bool GetWindowRect(HWND handle, RECT* rect) {
    fake::Window* window = Enter("GetWindowRect", handle);
    if (!window) return false;
    *rect = window->rect;
    return true;
}

void PlaceWindow(HWND handle, int x, int y, int width, int height) {
    char arguments[64];
    std::snprintf(arguments, sizeof(arguments), "%d,%d,%d,%d", x, y, width, height);
    fake::Window* window = Enter("PlaceWindow", handle, arguments);
    if (window) window->rect = RECT{x, y, x + width, y + height};
}

void SetWindowAlpha(HWND handle, BYTE alpha) {
    Enter("SetWindowAlpha", handle, std::to_string(alpha));
}

void UpdateWindow(HWND handle) { Enter("UpdateWindow", handle); }

void BringWindowToTop(HWND handle) { Enter("BringWindowToTop", handle); }

void Sleep(DWORD milliseconds) {
    fake::g_calls.push_back("Sleep(" + std::to_string(milliseconds) + ")");
    fake::g_now += milliseconds;
}

bool RegisterHotKey(HWND handle, int id, UINT modifiers, UINT virtualKey) {
    Enter("RegisterHotKey", handle,
          std::to_string(id) + "," + std::to_string(modifiers) + "," + std::to_string(virtualKey));
    const UINT noRepeat = 0x4000;
    if (fake::g_refuseHotkeys || (fake::g_refuseNoRepeat && (modifiers & noRepeat))) return false;
    fake::g_hotkeys.push_back(std::to_string(modifiers & ~noRepeat) + "," +
                              std::to_string(virtualKey));
    return true;
}

void UnregisterHotKey(HWND handle, int id) {
    Enter("UnregisterHotKey", handle, std::to_string(id));
    fake::g_hotkeys.clear();
}

}  // namespace platform

namespace platform {

using fake::Enter;

bool AnswersWithin(HWND handle, UINT timeoutMs) {
    fake::Window* window = Enter("AnswersWithin", handle, std::to_string(timeoutMs));
    if (window && window->hung) fake::g_now += timeoutMs;
    return window && !window->hung;
}

void RaiseWithoutActivating(HWND handle) { Enter("RaiseWithoutActivating", handle); }

bool RunsElevated() {
    fake::g_calls.push_back("RunsElevated()");
    return fake::g_elevated;
}

bool AllowMessageThroughFilter(HWND handle, UINT message) {
    Enter("AllowMessageThroughFilter", handle, std::to_string(message));
    return true;
}

DPI_AWARENESS_CONTEXT EnterPerMonitorDpiAwareness() {
    fake::g_calls.push_back("EnterPerMonitorDpiAwareness()");
    if (!fake::g_threadDpiAvailable) return nullptr;
    DPI_AWARENESS_CONTEXT previous =
        fake::g_threadDpi == "unaware" ? fake::kUnawareContext : fake::kPerMonitorContext;
    fake::g_threadDpi = "per-monitor-v2";
    return previous;
}

void RestoreDpiAwareness(DPI_AWARENESS_CONTEXT previous) {
    const char* name = previous == fake::kUnawareContext      ? "unaware"
                       : previous == fake::kPerMonitorContext ? "per-monitor-v2"
                                                              : "null";
    fake::g_calls.push_back(std::string("RestoreDpiAwareness(") + name + ")");
    if (previous) fake::g_threadDpi = name;
}

}  // namespace platform

namespace platform {

using fake::Enter;

HWND GetForegroundWindow() {
    fake::g_calls.push_back("GetForegroundWindow()");
    return fake::g_foreground;
}

bool IsTopLevelWindow(HWND handle) {
    fake::Window* window = Enter("IsTopLevelWindow", handle);
    return window && window->topLevel;
}

bool IsWindowMinimised(HWND handle) {
    fake::Window* window = Enter("IsWindowMinimised", handle);
    return window && window->minimised;
}

DWORD ReadWindowExStyle(HWND handle) {
    fake::Window* window = Enter("ReadWindowExStyle", handle);
    return window ? window->exStyle : 0;
}

bool GetMonitorRectOf(HWND handle, RECT* rect) {
    if (!Enter("GetMonitorRectOf", handle)) return false;
    *rect = fake::g_monitor;
    return true;
}

bool IsWindowCloaked(HWND handle) {
    fake::Window* window = Enter("IsWindowCloaked", handle);
    return window && window->cloaked;
}

bool RunsDirect3DFullScreen() {
    fake::g_calls.push_back("RunsDirect3DFullScreen()");
    return fake::g_direct3DFullScreen;
}

DWORD ReadWindowProcessId(HWND handle) {
    fake::Window* window = Enter("ReadWindowProcessId", handle);
    return window ? window->processId : 0;
}

// A process lives as long as one of its windows.
ULONGLONG ReadProcessStartTime(DWORD processId) {
    fake::g_calls.push_back("ReadProcessStartTime(" + std::to_string(processId) + ")");
    for (const fake::Window& window : fake::g_windows) {
        if (window.exists && window.processId == processId) return window.processStarted;
    }
    return 0;
}

}  // namespace platform
