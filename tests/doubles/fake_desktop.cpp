#include "doubles/fake_desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/app_state.h"
#include "platform/restart.h"
#include "platform/show_watch.h"
#include "platform/window_system.h"
#include "switching/monitors.h"

namespace fake {
namespace {

// Handles are 1-based indexes into the list; the two fixed windows come first.
std::vector<Window> g_windows;
std::vector<std::string> g_calls;
std::vector<std::string> g_hotkeys;
double g_now = 0;
double g_sleepTick = 0;
std::vector<std::pair<std::string, std::function<void()>>> g_whenCalled;
bool g_refuseHotkeys = false;
bool g_refuseNoRepeat = false;
bool g_elevated = false;
bool g_threadDpiAvailable = true;
std::string g_threadDpi = "unaware";
std::vector<Monitor> g_monitors;
const Monitor kLaptop = {RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 728}, true};
HWND g_foreground = nullptr;
RECT g_monitor = {0, 0, 1024, 768};
bool g_direct3DFullScreen = false;
HWND g_adoptedMain = nullptr;
std::function<void(const std::string&)> g_waitObserver;
std::function<void(const std::string&)> g_callObserver;
std::vector<MSG> g_typedToVeilcast;
bool g_menuOpen = false;
// While a hook runs, Veilcast is inside a call to another program, which answers that first.
int g_hookDepth = 0;
UINT g_systemDpi = 96;
// The foreground rules (see GiveLastInputTo).
DWORD g_lastInputProcess = 1;
DWORD g_allowedProcess = 0;
bool g_foregroundLocked = false;
HWND g_shellWindow = nullptr;
// The one window watched for shows, and the shows told about it not yet delivered, each with the
// watch it was raised for: a watch replaced meanwhile never hears of them.
HWND g_watched = nullptr;
void (*g_onShown)() = nullptr;
int g_watch = 0;
std::vector<int> g_showsToTell;

const char* const kQueries[] = {"FindWindowByClass", "EnumTopLevelWindows",
                                "ReadClassName",     "ReadWindowTitle",
                                "ReadWindowStyle",   "IsWindow",
                                "IsWindowVisible",   "IsIconic",
                                "WindowProcessId",   "GetDesktopWindow",
                                "GetWindowRect",     "GetRestoredWindowRect",
                                "AnswersWithin",     "RunsElevated",
                                "EnumMonitors",      "ReadMonitorInfo",
                                "MonitorFromRect",   "MonitorFromWindow",
                                "TakeTypedKeys",     "ReadMonitorDevice",
                                "GetShellWindow",    "FocusWithin"};
// The reads of the full-screen rule and of the hidden window's record, and its watch.
const char* const kWindowReads[] = {
    "GetForegroundWindow", "IsTopLevelWindow",       "ReadWindowExStyle",    "GetMonitorRectOf",
    "IsWindowCloaked",     "RunsDirect3DFullScreen", "ReadProcessStartTime", "RunsWithMoreRights",
    "WatchShows",          "StopWatchingShows"};
// The reads of the record kept on a window and of a process's program.
const char* const kPropertyReads[] = {"ReadWindowProperty", "ReadProcessImagePath"};

// Contexts are handed out as these two handles.
const DPI_AWARENESS_CONTEXT kUnawareContext = reinterpret_cast<DPI_AWARENESS_CONTEXT>(0x11);
const DPI_AWARENESS_CONTEXT kPerMonitorContext = reinterpret_cast<DPI_AWARENESS_CONTEXT>(0x22);

Window* Find(HWND handle) {
    if (handle && handle == g_adoptedMain) return &g_windows[0];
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

void Log(const std::string& call) {
    g_calls.push_back(call);
    if (g_callObserver) g_callObserver(call);
    ++g_hookDepth;
    for (size_t i = 0; i < g_whenCalled.size(); ++i) {
        auto& hook = g_whenCalled[i];
        if (hook.second && hook.first == call) {
            std::function<void()> action = std::move(hook.second);
            hook.second = nullptr;
            action();
        }
    }
    --g_hookDepth;
}

// The calls at which Veilcast waits, and lets other threads' sent messages in.
bool IsWait(const std::string& call) {
    for (const char* wait : {"Sleep(", "AnswersWithin(", "ShowWindowAsync(", "TrackMenu("}) {
        if (call.rfind(wait, 0) == 0) return true;
    }
    return false;
}

// As Windows delivers out-of-context events: at the watcher's next message retrieval.
void TellShows() {
    std::vector<int> shows;
    shows.swap(g_showsToTell);
    for (int watch : shows) {
        if (watch == g_watch && g_onShown) g_onShown();
    }
}

void ObserveWait(const std::string& call) {
    if (!IsWait(call)) return;
    TellShows();
    if (!g_waitObserver) return;
    ++g_hookDepth;
    g_waitObserver(call);
    --g_hookDepth;
}

// Records the call and lets a window scripted to vanish (or hang) before it do so first.
Window* Enter(const char* operation, HWND handle, const std::string& arguments = "") {
    Window* window = Find(handle);
    if (window && window->exists && window->vanishBefore == operation) window->exists = false;
    if (window && window->exists && window->hangsBefore == operation) window->hung = true;
    std::string call = std::string(operation) + "(" + NameOf(handle);
    if (!arguments.empty()) call += "," + arguments;
    Log(call + ")");
    return window && window->exists ? window : nullptr;
}

// The foreground rules, at the end of this file.
void ActivateAfterHiding(Window* window);
void ActivateShown(Window* window, int command);
bool MayTakeTheForeground(HWND handle);
void MoveForegroundTo(HWND handle);

// What a show command does to the window once its thread carries it out.
void Apply(Window* window, int command) {
    if (window->moreRights) return;
    if (command == SW_HIDE && window->refusesHide) return;
    bool wasHidden = !window->visible;
    window->visible = command != SW_HIDE;
    if (wasHidden && window->visible && g_watched && window == Find(g_watched)) {
        g_showsToTell.push_back(g_watch);
    }
    if (command == SW_SHOWMINNOACTIVE || command == SW_MINIMIZE) window->minimised = true;
    if (command == SW_SHOWNORMAL || command == SW_RESTORE || command == SW_SHOWNOACTIVATE) {
        window->minimised = false;
    }
    if (command == SW_HIDE) ActivateAfterHiding(window);
    ActivateShown(window, command);
}

void Advance(double milliseconds) { g_now += milliseconds; }

bool IsVeilcasts(const Window& window) { return window.processId == g_windows[0].processId; }

// A program that answers takes what was posted to it, in order, once it is due.
void TakePosted(Window& window, bool evenIfNotDue) {
    if (window.hung || !window.exists) return;
    size_t taken = 0;
    while (taken < window.pending.size() &&
           (evenIfNotDue || g_now >= window.pendingSince[taken] + window.takesMs)) {
        Apply(&window, window.pending[taken]);
        ++taken;
    }
    window.pending.erase(window.pending.begin(), window.pending.begin() + static_cast<long>(taken));
    window.pendingSince.erase(window.pendingSince.begin(),
                              window.pendingSince.begin() + static_cast<long>(taken));
}

void EveryProgramTakesPosted() {
    for (Window& window : g_windows) TakePosted(window, false);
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
    g_sleepTick = 0;
    g_whenCalled.clear();
    g_refuseHotkeys = false;
    g_refuseNoRepeat = false;
    g_elevated = false;
    g_threadDpiAvailable = true;
    g_threadDpi = "unaware";
    g_monitors = {kLaptop};
    g_foreground = nullptr;
    g_monitor = RECT{0, 0, 1024, 768};
    g_direct3DFullScreen = false;
    g_adoptedMain = nullptr;
    g_waitObserver = nullptr;
    g_callObserver = nullptr;
    g_typedToVeilcast.clear();
    g_menuOpen = false;
    // A switch run straight from a test leaves its last phase behind.
    g_switchPhase = SwitchPhase::Idle;
    g_switchingWindow = nullptr;
    g_deferredCount = 0;
    g_systemDpi = 96;
    g_lastInputProcess = 1;
    g_allowedProcess = 0;
    g_foregroundLocked = false;
    g_shellWindow = nullptr;
    g_watched = nullptr;
    g_onShown = nullptr;
    ++g_watch;
    g_showsToTell.clear();
    g_windows.push_back(
        {"main", L"VEILCAST", L"Veilcast", RECT{0, 0, 640, 480}, false, false, true, ""});
    g_windows.back().processId = 1;
    g_windows.back().exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    g_windows.push_back({"desktop", L"#32769", L"", RECT{0, 0, 1024, 768}, true, false, true, ""});
    g_windows.back().processId = 2;
    g_windows.back().style = WS_POPUP | WS_VISIBLE;
    // A new desktop: no slide show was hidden on it, whatever handle it gets.
    NoteCoveredMonitor(nullptr);
    g_calls.clear();
}

HWND AddWindow(const std::string& name, const std::wstring& className, const std::wstring& title,
               bool visible, RECT rect) {
    g_windows.push_back({name, className, title, rect, visible, false, true, ""});
    HWND handle = HandleOf(g_windows.size() - 1);
    return handle;
}

Window& At(HWND window) { return *Find(window); }
HWND MainWindow() { return HandleOf(0); }
HWND Desktop() { return HandleOf(1); }
const std::vector<std::string>& Calls() { return g_calls; }
void ClearCalls() { g_calls.clear(); }
DWORD Now() { return static_cast<DWORD>(g_now); }
void SetSleepTick(double tickMs) { g_sleepTick = tickMs; }
void WhenCalled(const std::string& call, std::function<void()> action) {
    g_whenCalled.emplace_back(call, std::move(action));
}
void Answer(HWND handle) {
    Window* window = Find(handle);
    if (!window) return;
    window->hung = false;
    // Woken while Veilcast waits on it: what Veilcast sent is answered first, and what was
    // posted comes at Veilcast's next pause.
    if (g_hookDepth == 0) TakePosted(*window, true);
    std::vector<int> pending = std::move(window->pending);
    window->pending.clear();
    if (window->exists) {
        for (int command : pending) Apply(window, command);
    }
    if (window->movePending && window->exists) window->rect = window->pendingRect;
    window->movePending = false;
}
const std::vector<std::string>& Hotkeys() { return g_hotkeys; }
void RefuseHotkeys(bool refuse) { g_refuseHotkeys = refuse; }
void RefuseNoRepeat(bool refuse) { g_refuseNoRepeat = refuse; }
void SetElevated(bool elevated) { g_elevated = elevated; }
void SetThreadDpiAvailable(bool available) { g_threadDpiAvailable = available; }
const std::string& ThreadDpi() { return g_threadDpi; }
void Record(const std::string& call) { Log(call); }
void AdoptMainWindow(HWND real) { g_adoptedMain = real; }
void OnEveryWait(std::function<void(const std::string&)> observer) {
    g_waitObserver = std::move(observer);
}
void OnEveryCall(std::function<void(const std::string&)> observer) {
    g_callObserver = std::move(observer);
}
void TypeKey(UINT message, WPARAM key) {
    // An open menu's loop takes the keyboard for itself.
    if (g_menuOpen) return;
    Window* target = Find(g_foreground);
    if (target) GiveLastInputTo(target->processId);
    if (target && target->focus && Find(target->focus) && Find(target->focus)->exists) {
        target = Find(target->focus);
    }
    if (target == &g_windows[0]) {
        MSG typed = {};
        typed.hwnd = g_adoptedMain ? g_adoptedMain : MainWindow();
        typed.message = message;
        typed.wParam = key;
        g_typedToVeilcast.push_back(typed);
    } else if (target && target->exists) {
        target->keys.push_back(std::to_string(message) + "," + std::to_string(key));
    }
}
size_t KeysWaitingForVeilcast() { return g_typedToVeilcast.size(); }
void RunEveryProgram() {
    for (Window& window : g_windows) {
        window.hung = false;
        TakePosted(window, true);
    }
}
bool MenuOpen() { return g_menuOpen; }
void TakeMessages() { TellShows(); }
bool ShowByItsProgram(HWND handle, int command) {
    Window* window = Find(handle);
    // A program that does not answer does nothing of its own either.
    if (!window || !window->exists || window->hung) return false;
    bool wasHidden = !window->visible;
    Apply(window, command);
    return wasHidden && window->visible;
}
HWND Watched() { return g_watched; }
void SetMonitors(const std::vector<Monitor>& monitors) { g_monitors = monitors; }
HMONITOR MonitorHandle(size_t index) { return reinterpret_cast<HMONITOR>(0x1000 + index); }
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
                std::end(kWindowReads) &&
            std::find(std::begin(kPropertyReads), std::end(kPropertyReads), operation) ==
                std::end(kPropertyReads)) {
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
    fake::Log("FindWindowByClass(" + fake::Narrow(className) + ")");
    // The top-level windows the program looks for are the presentation's, listed from index 2.
    for (size_t i = 2; i < fake::g_windows.size(); ++i) {
        const fake::Window& window = fake::g_windows[i];
        if (window.exists && window.className == className) return fake::HandleOf(i);
    }
    return nullptr;
}

void EnumTopLevelWindows(WNDENUMPROC callback, LPARAM data) {
    fake::Log("EnumTopLevelWindows()");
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
    if (window) fake::Apply(window, command);
}

void ShowWindowAsync(HWND handle, int command) {
    std::string call =
        "ShowWindowAsync(" + fake::NameOf(handle) + "," + std::to_string(command) + ")";
    fake::Window* window = Enter("ShowWindowAsync", handle, std::to_string(command));
    if (window && fake::IsVeilcasts(*window)) {
        fake::Apply(window, command);
    } else if (window) {
        // Posted to the other program, which carries it out when it next takes its messages.
        window->pending.push_back(command);
        window->pendingSince.push_back(fake::g_now);
    }
    fake::ObserveWait(call);
}

bool IsIconic(HWND handle) {
    fake::Window* window = Enter("IsIconic", handle);
    return window && window->minimised;
}

DWORD WindowProcessId(HWND handle) {
    fake::Window* window = Enter("WindowProcessId", handle);
    return window ? window->processId : 0;
}

bool SetForegroundWindow(HWND handle) {
    fake::Window* window = Enter("SetForegroundWindow", handle);
    if (!window || !fake::MayTakeTheForeground(handle)) return false;
    fake::MoveForegroundTo(handle);
    return true;
}

HWND GetDesktopWindow() {
    fake::Log("GetDesktopWindow()");
    return fake::Desktop();
}

bool GetWindowRect(HWND handle, RECT* rect) {
    fake::Window* window = Enter("GetWindowRect", handle);
    if (!window) return false;
    *rect = window->rect;
    return true;
}

// The scripted rectangle is the restored one; a minimised window keeps it.
bool GetRestoredWindowRect(HWND handle, RECT* rect) {
    fake::Window* window = Enter("GetRestoredWindowRect", handle);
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
    std::string call = "Sleep(" + std::to_string(milliseconds) + ")";
    fake::Log(call);
    fake::ObserveWait(call);
    double wake = fake::g_now + milliseconds;
    // A coarse timer wakes the thread at its next tick, never before the time asked for.
    if (fake::g_sleepTick > 0) wake = std::ceil(wake / fake::g_sleepTick) * fake::g_sleepTick;
    fake::g_now = wake;
    // Meanwhile the other programs run.
    fake::EveryProgramTakesPosted();
}

DWORD Now() { return fake::Now(); }

void RaiseTimerResolution() { fake::Log("RaiseTimerResolution()"); }

void RestoreTimerResolution() { fake::Log("RestoreTimerResolution()"); }

void StartTimer(HWND handle, UINT_PTR id, UINT milliseconds) {
    Enter("StartTimer", handle, std::to_string(id) + "," + std::to_string(milliseconds));
}

void StopTimer(HWND handle, UINT_PTR id) { Enter("StopTimer", handle, std::to_string(id)); }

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
    std::string call =
        "AnswersWithin(" + fake::NameOf(handle) + "," + std::to_string(timeoutMs) + ")";
    fake::Window* window = Enter("AnswersWithin", handle, std::to_string(timeoutMs));
    fake::ObserveWait(call);
    if (window && !window->exists) window = nullptr;
    if (window && window->hung) fake::Advance(timeoutMs);
    // Only the answer: what was posted to it comes after, at Veilcast's next pause.
    return window && !window->hung;
}

void RaiseWithoutActivating(HWND handle) { Enter("RaiseWithoutActivating", handle); }

bool RegisterForRestart(const wchar_t* commandLine, DWORD flags) {
    fake::Log("RegisterForRestart(" + fake::Narrow(commandLine ? commandLine : L"") + "," +
              std::to_string(flags) + ")");
    return true;
}

bool RunsElevated() {
    fake::Log("RunsElevated()");
    return fake::g_elevated;
}

bool AllowMessageThroughFilter(HWND handle, UINT message) {
    Enter("AllowMessageThroughFilter", handle, std::to_string(message));
    return true;
}

DPI_AWARENESS_CONTEXT EnterPerMonitorDpiAwareness() {
    fake::Log("EnterPerMonitorDpiAwareness()");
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
    fake::Log(std::string("RestoreDpiAwareness(") + name + ")");
    if (previous) fake::g_threadDpi = name;
}

}  // namespace platform

// The monitors, served by the scripted desktop, as the system finds them for a rectangle.
namespace fake {
namespace {

Monitor* FindMonitor(HMONITOR handle) {
    size_t index = reinterpret_cast<size_t>(handle) - 0x1000;
    return index < g_monitors.size() ? &g_monitors[index] : nullptr;
}

std::string MonitorName(HMONITOR handle) {
    if (!handle) return "null";
    return "monitor" + std::to_string(reinterpret_cast<size_t>(handle) - 0x1000);
}

long long Overlap(const RECT& a, const RECT& b) {
    long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The square of the distance between the rectangles' nearest points.
long long Distance(const RECT& a, const RECT& b) {
    long long dx = std::max({0L, b.left - a.right, a.left - b.right});
    long long dy = std::max({0L, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

HMONITOR MonitorOf(const RECT& rect, DWORD flags) {
    size_t best = g_monitors.size();
    long long bestOverlap = 0;
    for (size_t i = 0; i < g_monitors.size(); ++i) {
        long long overlap = Overlap(rect, g_monitors[i].rect);
        if (overlap > bestOverlap) best = i, bestOverlap = overlap;
    }
    if (best < g_monitors.size()) return MonitorHandle(best);
    if (flags == MONITOR_DEFAULTTONULL || g_monitors.empty()) return nullptr;
    if (flags == MONITOR_DEFAULTTOPRIMARY) {
        for (size_t i = 0; i < g_monitors.size(); ++i) {
            if (g_monitors[i].primary) return MonitorHandle(i);
        }
        return nullptr;
    }
    best = 0;
    for (size_t i = 1; i < g_monitors.size(); ++i) {
        if (Distance(rect, g_monitors[i].rect) < Distance(rect, g_monitors[best].rect)) best = i;
    }
    return MonitorHandle(best);
}

std::string RectText(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

}  // namespace
}  // namespace fake

namespace platform {

using fake::Enter;

void EnumMonitors(MONITORENUMPROC callback, LPARAM data) {
    fake::Log("EnumMonitors()");
    for (size_t i = 0; i < fake::g_monitors.size(); ++i) {
        RECT rect = fake::g_monitors[i].rect;
        if (!callback(fake::MonitorHandle(i), nullptr, &rect, data)) return;
    }
}

bool ReadMonitorInfo(HMONITOR handle, MONITORINFO* info) {
    fake::Log("ReadMonitorInfo(" + fake::MonitorName(handle) + ")");
    ZeroMemory(info, sizeof(*info));
    info->cbSize = sizeof(*info);
    fake::Monitor* monitor = fake::FindMonitor(handle);
    if (!monitor) return false;
    info->rcMonitor = monitor->rect;
    info->rcWork = monitor->work;
    info->dwFlags = monitor->primary ? MONITORINFOF_PRIMARY : 0;
    return true;
}

bool ReadMonitorDevice(HMONITOR handle, wchar_t* device, int capacity) {
    fake::Log("ReadMonitorDevice(" + fake::MonitorName(handle) + ")");
    device[0] = L'\0';
    fake::Monitor* monitor = fake::FindMonitor(handle);
    if (!monitor) return false;
    std::wstring name =
        monitor->device ? std::wstring(monitor->device)
                        : L"\\\\.\\DISPLAY" + std::to_wstring(monitor - &fake::g_monitors[0] + 1);
    lstrcpynW(device, name.c_str(), capacity);
    return true;
}

HMONITOR MonitorFromRect(const RECT& rect, DWORD flags) {
    HMONITOR monitor = fake::MonitorOf(rect, flags);
    fake::Log("MonitorFromRect(" + fake::RectText(rect) + "," + std::to_string(flags) +
              ")=" + fake::MonitorName(monitor));
    return monitor;
}

HMONITOR MonitorFromWindow(HWND handle, DWORD flags) {
    fake::Window* window = Enter("MonitorFromWindow", handle, std::to_string(flags));
    if (!window) return flags == MONITOR_DEFAULTTONULL ? nullptr : fake::MonitorOf(RECT{}, flags);
    return fake::MonitorOf(window->rect, flags);
}

void MoveWindowWithoutActivating(HWND handle, int x, int y, int width, int height) {
    char arguments[64];
    std::snprintf(arguments, sizeof(arguments), "%d,%d,%d,%d", x, y, width, height);
    fake::Window* window = Enter("MoveWindowWithoutActivating", handle, arguments);
    if (!window || window->moreRights) return;
    // The move is left with the window's thread (SWP_ASYNCWINDOWPOS), as a show command is.
    if (window->hung) {
        window->movePending = true;
        window->pendingRect = RECT{x, y, x + width, y + height};
        return;
    }
    window->rect = RECT{x, y, x + width, y + height};
}

HWND GetForegroundWindow() {
    fake::Log("GetForegroundWindow()");
    return fake::g_foreground;
}

bool IsTopLevelWindow(HWND handle) {
    fake::Window* window = Enter("IsTopLevelWindow", handle);
    return window && window->topLevel;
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
    fake::Log("RunsDirect3DFullScreen()");
    return fake::g_direct3DFullScreen;
}

// A process lives as long as one of its windows.
ULONGLONG ReadProcessStartTime(DWORD processId) {
    fake::Log("ReadProcessStartTime(" + std::to_string(processId) + ")");
    for (const fake::Window& window : fake::g_windows) {
        if (window.exists && window.processId == processId) {
            return window.processOpens ? window.processStarted : 0;
        }
    }
    return 0;
}

}  // namespace platform

// The tray menu and the keyboard.
namespace platform {

void TrackMenu(HWND owner, HMENU) {
    fake::g_menuOpen = true;
    std::string call = "TrackMenu(" + fake::NameOf(owner) + ")";
    fake::Log(call);
    fake::ObserveWait(call);
    fake::g_menuOpen = false;
}

void CloseMenus() {
    fake::Log("CloseMenus()");
    fake::g_menuOpen = false;
}

int TakeTypedKeys(MSG* keys, int capacity) {
    fake::Log("TakeTypedKeys()");
    int count = 0;
    while (count < capacity && !fake::g_typedToVeilcast.empty()) {
        keys[count++] = fake::g_typedToVeilcast.front();
        fake::g_typedToVeilcast.erase(fake::g_typedToVeilcast.begin());
    }
    return count;
}

void PostKey(HWND handle, const MSG& key) {
    std::string typed = std::to_string(key.message) + "," + std::to_string(key.wParam);
    fake::Window* window = fake::Enter("PostKey", handle, typed);
    if (window) window->keys.push_back(typed);
}

}  // namespace platform

// The system's DPI, which the tray reads for its icon's size. A read of a setting that is not
// recorded, like the system's metrics: the call sequences the tests check stay as they were.
namespace fake {
void SetSystemDpi(UINT dpi) { g_systemDpi = dpi; }
}  // namespace fake

namespace platform {
UINT SystemDpi() { return fake::g_systemDpi; }
}  // namespace platform
namespace fake {

void AdvanceClock(DWORD milliseconds) { Advance(milliseconds); }

}  // namespace fake
// Window properties and the program of a window's process, as the system keeps them.
namespace fake {

HANDLE Property(HWND handle, const std::wstring& name) {
    Window* window = Find(handle);
    if (!window) return nullptr;
    // Property names are atoms: letter case does not count.
    for (const auto& property : window->properties) {
        if (lstrcmpiW(property.first.c_str(), name.c_str()) == 0) return property.second;
    }
    return nullptr;
}

}  // namespace fake

namespace platform {

using fake::Enter;

bool SetWindowProperty(HWND handle, const wchar_t* name, HANDLE value) {
    fake::Window* window = Enter("SetWindowProperty", handle, fake::Narrow(name));
    if (!window || window->refusesProperties) return false;
    for (auto& property : window->properties) {
        if (lstrcmpiW(property.first.c_str(), name) == 0) {
            property.second = value;
            return true;
        }
    }
    window->properties.emplace_back(name, value);
    return true;
}

HANDLE ReadWindowProperty(HWND handle, const wchar_t* name) {
    fake::Window* window = Enter("ReadWindowProperty", handle, fake::Narrow(name));
    return window ? fake::Property(handle, name) : nullptr;
}

void RemoveWindowProperty(HWND handle, const wchar_t* name) {
    fake::Window* window = Enter("RemoveWindowProperty", handle, fake::Narrow(name));
    if (!window) return;
    auto& properties = window->properties;
    properties.erase(std::remove_if(properties.begin(), properties.end(),
                                    [&](const std::pair<std::wstring, HANDLE>& property) {
                                        return lstrcmpiW(property.first.c_str(), name) == 0;
                                    }),
                     properties.end());
}

// A process lives as long as one of its windows.
bool ReadProcessImagePath(DWORD processId, wchar_t* buffer, int capacity) {
    fake::Log("ReadProcessImagePath(" + std::to_string(processId) + ")");
    buffer[0] = L'\0';
    for (const fake::Window& window : fake::g_windows) {
        if (!window.exists || window.processId != processId) continue;
        if (!window.processOpens) return false;
        fake::CopyCut(window.imagePath, buffer, capacity);
        return true;
    }
    return false;
}

}  // namespace platform

// Other programs' rights, served by the scripted desktop.
namespace platform {

bool RunsWithMoreRights(HWND handle) {
    fake::Window* window = fake::Enter("RunsWithMoreRights", handle);
    return window && (window->moreRights || window->processRefused);
}

}  // namespace platform

// The foreground and the keyboard, as Windows documents them (SetForegroundWindow,
// AllowSetForegroundWindow, LockSetForegroundWindow, ShowWindow's commands); Wine grants every
// SetForegroundWindow, even to the root window, and cannot show any of this.
namespace fake {
namespace {

HWND HandleOfWindow(const Window* window) {
    size_t index = static_cast<size_t>(window - &g_windows[0]);
    if (index == 0 && g_adoptedMain) return g_adoptedMain;
    return HandleOf(index);
}

DWORD ForegroundProcess() {
    Window* window = Find(g_foreground);
    return window && window->exists ? window->processId : 0;
}

bool MayTakeTheForeground(HWND handle) {
    if (handle == g_foreground) return true;
    // The root window is every window's parent and takes no keyboard input.
    if (handle == Desktop()) return false;
    if (g_menuOpen) return false;
    DWORD veilcast = g_windows[0].processId;
    DWORD foreground = ForegroundProcess();
    if (g_foregroundLocked && foreground != veilcast) return false;
    return foreground == 0 || foreground == veilcast || g_lastInputProcess == veilcast ||
           g_allowedProcess == veilcast;
}

void MoveForegroundTo(HWND handle) {
    Window* from = Find(g_foreground);
    Window* to = Find(handle);
    // Keys still queued for a thread that loses the focus do not follow the keyboard.
    if (from == &g_windows[0] && to != &g_windows[0]) g_typedToVeilcast.clear();
    g_foreground = handle;
}

bool MayBeActivated(const Window& window) {
    return window.exists && window.visible && !window.minimised && window.topLevel;
}

// ShowWindow(SW_HIDE) of the active window activates the next window in the Z order (the
// listing's), whichever program's it is; the shell's desktop, at the bottom, only when there is
// no other.
void ActivateAfterHiding(Window* window) {
    if (Find(g_foreground) != window) return;
    for (size_t i = 2; i < g_windows.size(); ++i) {
        Window& next = g_windows[i];
        if (&next == window || HandleOf(i) == g_shellWindow || !MayBeActivated(next)) continue;
        MoveForegroundTo(HandleOf(i));
        return;
    }
    Window* shell = Find(g_shellWindow);
    MoveForegroundTo(shell && MayBeActivated(*shell) ? g_shellWindow : nullptr);
}

// SW_SHOW, SW_SHOWNORMAL, SW_SHOWMAXIMIZED and SW_RESTORE activate the window they show;
// SW_SHOWNA, SW_SHOWNOACTIVATE and SW_SHOWMINNOACTIVE leave the active window active.
void ActivateShown(Window* window, int command) {
    bool activates = command == SW_SHOW || command == SW_SHOWNORMAL ||
                     command == SW_SHOWMAXIMIZED || command == SW_RESTORE;
    if (activates && window->topLevel && window->visible) MoveForegroundTo(HandleOfWindow(window));
}

}  // namespace

void GiveLastInputTo(DWORD processId) {
    g_lastInputProcess = processId;
    // The foreground process's permission lasts until input goes elsewhere.
    if (g_allowedProcess != processId) g_allowedProcess = 0;
}

void AllowSetForeground(DWORD processId) { g_allowedProcess = processId; }

void LockForeground(bool locked) { g_foregroundLocked = locked; }

HWND AddShellWindow() {
    g_shellWindow = AddWindow("progman", L"Progman", L"Program Manager", true, g_monitor);
    Window& shell = At(g_shellWindow);
    shell.processId = 3;
    shell.style = WS_POPUP | WS_VISIBLE;
    shell.exStyle = WS_EX_TOOLWINDOW;
    shell.imagePath = L"C:\\Windows\\explorer.exe";
    return g_shellWindow;
}

HWND PressShowDesktop() {
    HWND desktopView = AddWindow("workerw", L"WorkerW", L"", true, g_monitor);
    Window& view = At(desktopView);
    view.processId = 3;
    view.style = WS_POPUP | WS_VISIBLE;
    view.imagePath = L"C:\\Windows\\explorer.exe";
    GiveLastInputTo(3);
    MoveForegroundTo(desktopView);
    return desktopView;
}

}  // namespace fake

namespace platform {

HWND GetShellWindow() {
    fake::Log("GetShellWindow()");
    return fake::g_shellWindow;
}

// A thread's focus is known once it has taken the activation: while its window has the
// foreground.
HWND FocusWithin(HWND handle) {
    fake::Window* window = fake::Enter("FocusWithin", handle);
    if (!window || handle != fake::g_foreground) return nullptr;
    return window->focus ? window->focus : handle;
}

void HideWithoutActivatingAnother(HWND handle) {
    fake::Window* window = fake::Enter("HideWithoutActivatingAnother", handle);
    if (window) window->visible = false;
}

bool WatchShows(HWND handle, void (*shown)()) {
    fake::Window* window = fake::Enter("WatchShows", handle);
    ++fake::g_watch;
    fake::g_watched = window ? handle : nullptr;
    fake::g_onShown = window ? shown : nullptr;
    return window != nullptr;
}

void StopWatchingShows() {
    fake::Log("StopWatchingShows()");
    ++fake::g_watch;
    fake::g_watched = nullptr;
    fake::g_onShown = nullptr;
}

}  // namespace platform
