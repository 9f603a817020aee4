#include "platform/window_system.h"

#include "platform/counter_milliseconds.h"

#include <strsafe.h>

#include <shellapi.h>

namespace platform {

// Functions newer than the oldest Windows the programs run on are looked up when needed, so
// that both still start where they are missing.
template <typename Function>
static Function LookUp(const wchar_t* module, const char* name) {
    HMODULE loaded = ::GetModuleHandleW(module);
    if (!loaded) return nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(loaded, name)));
}

// A library that is no known system DLL would be looked for beside the program first, where a
// downloaded folder may hold a file of that name: it is loaded from the system folder only.
static HMODULE LoadSystemLibrary(const wchar_t* fileName) {
    wchar_t path[MAX_PATH];
    UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    if (FAILED(StringCchCatW(path, MAX_PATH, L"\\")) ||
        FAILED(StringCchCatW(path, MAX_PATH, fileName))) {
        return nullptr;
    }
    return ::LoadLibraryW(path);
}

HWND FindWindowByClass(const wchar_t* className) { return ::FindWindowW(className, nullptr); }

void EnumTopLevelWindows(WNDENUMPROC callback, LPARAM data) { ::EnumWindows(callback, data); }

void ReadClassName(HWND window, wchar_t* buffer, int capacity) {
    buffer[0] = L'\0';  // a failed read leaves an empty name, never stale text
    ::GetClassNameW(window, buffer, capacity);
}

void ReadWindowTitle(HWND window, wchar_t* buffer, int capacity) {
    buffer[0] = L'\0';
    ::GetWindowTextW(window, buffer, capacity);
}

DWORD ReadWindowStyle(HWND window) {
    return static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
}

bool IsWindow(HWND window) { return ::IsWindow(window) != FALSE; }

bool IsWindowVisible(HWND window) { return ::IsWindowVisible(window) != FALSE; }

void ShowWindow(HWND window, int command) { ::ShowWindow(window, command); }

void ShowWindowAsync(HWND window, int command) { ::ShowWindowAsync(window, command); }

bool IsIconic(HWND window) { return ::IsIconic(window) != FALSE; }

DWORD WindowProcessId(HWND window) {
    DWORD process = 0;
    if (!::GetWindowThreadProcessId(window, &process)) return 0;
    return process;
}

bool SetForegroundWindow(HWND window) { return ::SetForegroundWindow(window) != FALSE; }

HWND GetDesktopWindow() { return ::GetDesktopWindow(); }

bool GetWindowRect(HWND window, RECT* rect) { return ::GetWindowRect(window, rect) != FALSE; }

bool GetRestoredWindowRect(HWND window, RECT* rect) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (!::GetWindowPlacement(window, &placement)) return false;
    *rect = placement.rcNormalPosition;
    // The restored rectangle is in workspace coordinates, which start at the work area of the
    // window's monitor, unless the window is a tool window.
    if (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return true;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfoW(::MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
        ::OffsetRect(rect, monitor.rcWork.left - monitor.rcMonitor.left,
                     monitor.rcWork.top - monitor.rcMonitor.top);
    }
    return true;
}

void PlaceWindow(HWND window, int x, int y, int width, int height) {
    ::SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}

void SetWindowAlpha(HWND window, BYTE alpha) {
    ::SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

void UpdateWindow(HWND window) { ::UpdateWindow(window); }

void BringWindowToTop(HWND window) { ::BringWindowToTop(window); }

DWORD Now() {
    LARGE_INTEGER frequency, counter;
    if (!::QueryPerformanceFrequency(&frequency) || !::QueryPerformanceCounter(&counter)) {
        return ::GetTickCount();
    }
    return CounterMilliseconds(static_cast<ULONGLONG>(counter.QuadPart),
                               static_cast<ULONGLONG>(frequency.QuadPart));
}

void Sleep(DWORD milliseconds) {
    DWORD start = Now();
    for (;;) {
        // Handles the messages sent meanwhile; posted ones stay in the queue.
        MSG message;
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        DWORD waited = Now() - start;
        if (waited >= milliseconds) return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - waited, QS_SENDMESSAGE);
    }
}

// winmm is loaded only when a switch needs it, so that the programs import nothing more.
using TimerPeriodFunction = UINT(WINAPI*)(UINT);

static TimerPeriodFunction TimerPeriodCall(const char* name) {
    static HMODULE winmm = LoadSystemLibrary(L"winmm.dll");
    if (!winmm) return nullptr;
    return reinterpret_cast<TimerPeriodFunction>(
        reinterpret_cast<void (*)()>(::GetProcAddress(winmm, name)));
}

void RaiseTimerResolution() {
    TimerPeriodFunction begin = TimerPeriodCall("timeBeginPeriod");
    if (begin) begin(1);
}

void RestoreTimerResolution() {
    TimerPeriodFunction end = TimerPeriodCall("timeEndPeriod");
    if (end) end(1);
}

void StartTimer(HWND window, UINT_PTR id, UINT milliseconds) {
    ::SetTimer(window, id, milliseconds, nullptr);
}

void StopTimer(HWND window, UINT_PTR id) { ::KillTimer(window, id); }

bool RegisterHotKey(HWND window, int id, UINT modifiers, UINT virtualKey) {
    return ::RegisterHotKey(window, id, modifiers, virtualKey) != FALSE;
}

void UnregisterHotKey(HWND window, int id) { ::UnregisterHotKey(window, id); }

bool AnswersWithin(HWND window, UINT timeoutMs) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

void RaiseWithoutActivating(HWND window) {
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool RunsElevated() {
    // Under UAC the administrators' group counts only in an elevated token.
    using IsUserAnAdminFunction = BOOL(WINAPI*)();
    auto isUserAnAdmin = LookUp<IsUserAnAdminFunction>(L"shell32.dll", "IsUserAnAdmin");
    return isUserAnAdmin && isUserAnAdmin() != FALSE;
}

bool AllowMessageThroughFilter(HWND window, UINT message) {
    const DWORD allow = 1;  // MSGFLT_ALLOW, and MSGFLT_ADD for the older call
    using FilterForWindow = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    using FilterForProcess = BOOL(WINAPI*)(UINT, DWORD);
    auto forWindow = LookUp<FilterForWindow>(L"user32.dll", "ChangeWindowMessageFilterEx");
    if (forWindow) return forWindow(window, message, allow, nullptr) != FALSE;
    // Vista has only the process-wide filter.
    auto forProcess = LookUp<FilterForProcess>(L"user32.dll", "ChangeWindowMessageFilter");
    if (forProcess) return forProcess(message, allow) != FALSE;
    return false;
}

using SetThreadDpiFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

static SetThreadDpiFunction SetThreadDpi() {
    return LookUp<SetThreadDpiFunction>(L"user32.dll", "SetThreadDpiAwarenessContext");
}

DPI_AWARENESS_CONTEXT EnterPerMonitorDpiAwareness() {
    SetThreadDpiFunction setThreadDpi = SetThreadDpi();
    if (!setThreadDpi) return nullptr;
    return setThreadDpi(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

void RestoreDpiAwareness(DPI_AWARENESS_CONTEXT previous) {
    SetThreadDpiFunction setThreadDpi = SetThreadDpi();
    if (previous && setThreadDpi) setThreadDpi(previous);
}

void EnumMonitors(MONITORENUMPROC callback, LPARAM data) {
    ::EnumDisplayMonitors(nullptr, nullptr, callback, data);
}

bool ReadMonitorInfo(HMONITOR monitor, MONITORINFO* info) {
    ZeroMemory(info, sizeof(*info));
    info->cbSize = sizeof(*info);
    return ::GetMonitorInfoW(monitor, info) != FALSE;
}

bool ReadMonitorDevice(HMONITOR monitor, wchar_t* device, int capacity) {
    MONITORINFOEXW info = {};
    info.cbSize = sizeof(info);
    if (capacity <= 0) return false;
    device[0] = L'\0';
    if (!::GetMonitorInfoW(monitor, &info)) return false;
    return SUCCEEDED(StringCchCopyW(device, static_cast<size_t>(capacity), info.szDevice));
}

HMONITOR MonitorFromRect(const RECT& rect, DWORD flags) { return ::MonitorFromRect(&rect, flags); }

HMONITOR MonitorFromWindow(HWND window, DWORD flags) { return ::MonitorFromWindow(window, flags); }

void MoveWindowWithoutActivating(HWND window, int x, int y, int width, int height) {
    // A plain SetWindowPos on another thread's window waits until that thread has moved it.
    ::SetWindowPos(window, nullptr, x, y, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

HWND GetForegroundWindow() { return ::GetForegroundWindow(); }

bool IsTopLevelWindow(HWND window) { return ::GetAncestor(window, GA_ROOT) == window; }

DWORD ReadWindowExStyle(HWND window) {
    return static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
}

bool GetMonitorRectOf(HWND window, RECT* rect) {
    HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONULL);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (!monitor || !::GetMonitorInfoW(monitor, &info)) return false;
    *rect = info.rcMonitor;
    return true;
}

bool IsWindowCloaked(HWND window) {
    // Not imported: the program keeps starting where the desktop window manager is missing.
    static HMODULE dwm = LoadSystemLibrary(L"dwmapi.dll");
    if (!dwm) return false;
    using GetAttribute = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
    auto getAttribute = reinterpret_cast<GetAttribute>(
        reinterpret_cast<void (*)()>(::GetProcAddress(dwm, "DwmGetWindowAttribute")));
    if (!getAttribute) return false;
    const DWORD cloakedAttribute = 14;  // DWMWA_CLOAKED, Windows 8 and later
    DWORD cloaked = 0;
    if (FAILED(getAttribute(window, cloakedAttribute, &cloaked, sizeof(cloaked)))) return false;
    return cloaked != 0;
}

bool RunsDirect3DFullScreen() {
    using QueryState = HRESULT(WINAPI*)(QUERY_USER_NOTIFICATION_STATE*);
    auto query = LookUp<QueryState>(L"shell32.dll", "SHQueryUserNotificationState");
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    if (!query || FAILED(query(&state))) return false;
    return state == QUNS_RUNNING_D3D_FULL_SCREEN;
}

ULONGLONG ReadProcessStartTime(DWORD processId) {
    // The limited right is granted for an elevated program's process too.
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) process = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
    if (!process) return 0;
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    BOOL read = ::GetProcessTimes(process, &created, &exited, &kernel, &user);
    ::CloseHandle(process);
    if (!read) return 0;
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

UINT SystemDpi() {
    DPI_AWARENESS_CONTEXT previousDpi = EnterPerMonitorDpiAwareness();
    using GetDpiForSystemFunction = UINT(WINAPI*)();
    auto getDpiForSystem = LookUp<GetDpiForSystemFunction>(L"user32.dll", "GetDpiForSystem");
    UINT dpi = 0;
    if (getDpiForSystem) {
        dpi = getDpiForSystem();
    } else {
        // Before Windows 10 a program that is not DPI aware may be told 96 here too; the shell
        // then stretches the icon as it did before.
        HDC screen = ::GetDC(nullptr);
        if (screen) {
            dpi = static_cast<UINT>(::GetDeviceCaps(screen, LOGPIXELSY));
            ::ReleaseDC(nullptr, screen);
        }
    }
    RestoreDpiAwareness(previousDpi);
    return dpi;
}

}  // namespace platform

namespace platform {

void TrackMenu(HWND owner, HMENU menu) {
    POINT pointer = {};
    ::GetCursorPos(&pointer);
    ::TrackPopupMenu(menu, 0, pointer.x, pointer.y, 0, owner, nullptr);
}

void CloseMenus() { ::EndMenu(); }

// PeekMessage hands out WM_QUIT whatever its filter asks for: it goes back for the loop.
static bool IsQuitPutBack(const MSG& message) {
    if (message.message != WM_QUIT) return false;
    ::PostQuitMessage(static_cast<int>(message.wParam));
    return true;
}

int TakeTypedKeys(MSG* keys, int capacity) {
    int count = 0;
    while (count < capacity &&
           ::PeekMessageW(&keys[count], nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        if (IsQuitPutBack(keys[count])) break;
        ++count;
    }
    return count;
}

void PostKey(HWND window, const MSG& key) {
    ::PostMessageW(window, key.message, key.wParam, key.lParam);
}

}  // namespace platform

namespace platform {

bool SetWindowProperty(HWND window, const wchar_t* name, HANDLE value) {
    return ::SetPropW(window, name, value) != FALSE;
}

HANDLE ReadWindowProperty(HWND window, const wchar_t* name) { return ::GetPropW(window, name); }

void RemoveWindowProperty(HWND window, const wchar_t* name) { ::RemovePropW(window, name); }

bool ReadProcessImagePath(DWORD processId, wchar_t* buffer, int capacity) {
    buffer[0] = L'\0';
    // Vista's call, looked up so that the Basic edition still starts on older systems.
    using QueryImageName = BOOL(WINAPI*)(HANDLE, DWORD, wchar_t*, DWORD*);
    auto query = LookUp<QueryImageName>(L"kernel32.dll", "QueryFullProcessImageNameW");
    if (!query || capacity <= 0) return false;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return false;
    DWORD length = static_cast<DWORD>(capacity);
    BOOL read = query(process, 0, buffer, &length);
    ::CloseHandle(process);
    if (!read) buffer[0] = L'\0';
    return read != FALSE;
}

}  // namespace platform

namespace platform {

namespace {

// What the message filter compares between two programs: the mandatory label's level
// (SECURITY_MANDATORY_*_RID) and whether the token is elevated.
struct Rights {
    DWORD integrity;
    bool elevated;
};

enum class RightsRead { Read, Refused, Unknown };

// Not imported: the programs import only the DLLs they always need.
struct TokenCalls {
    BOOL(WINAPI* openProcessToken)(HANDLE, DWORD, HANDLE*);
    BOOL(WINAPI* getTokenInformation)(HANDLE, TOKEN_INFORMATION_CLASS, void*, DWORD, DWORD*);
    PUCHAR(WINAPI* getSidSubAuthorityCount)(PSID);
    PDWORD(WINAPI* getSidSubAuthority)(PSID, DWORD);
};

bool LoadTokenCalls(TokenCalls* calls) {
    static HMODULE advapi = LoadSystemLibrary(L"advapi32.dll");
    if (!advapi) return false;
    auto find = [](const char* name) { return ::GetProcAddress(advapi, name); };
    calls->openProcessToken = reinterpret_cast<decltype(calls->openProcessToken)>(
        reinterpret_cast<void (*)()>(find("OpenProcessToken")));
    calls->getTokenInformation = reinterpret_cast<decltype(calls->getTokenInformation)>(
        reinterpret_cast<void (*)()>(find("GetTokenInformation")));
    calls->getSidSubAuthorityCount = reinterpret_cast<decltype(calls->getSidSubAuthorityCount)>(
        reinterpret_cast<void (*)()>(find("GetSidSubAuthorityCount")));
    calls->getSidSubAuthority = reinterpret_cast<decltype(calls->getSidSubAuthority)>(
        reinterpret_cast<void (*)()>(find("GetSidSubAuthority")));
    return calls->openProcessToken && calls->getTokenInformation &&
           calls->getSidSubAuthorityCount && calls->getSidSubAuthority;
}

RightsRead ReadRights(const TokenCalls& calls, HANDLE process, Rights* rights) {
    HANDLE token = nullptr;
    if (!calls.openProcessToken(process, TOKEN_QUERY, &token)) {
        return ::GetLastError() == ERROR_ACCESS_DENIED ? RightsRead::Refused : RightsRead::Unknown;
    }
    // A label holds one SID of one sub-authority; room for the largest SID all the same.
    DWORD label[(sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE) / sizeof(DWORD) + 1] = {};
    DWORD size = 0;
    RightsRead read = RightsRead::Unknown;
    // Before Vista there is no integrity level to read, and no message filter either.
    if (calls.getTokenInformation(token, TokenIntegrityLevel, label, sizeof(label), &size)) {
        PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(label)->Label.Sid;
        UCHAR count = *calls.getSidSubAuthorityCount(sid);
        rights->integrity = count ? *calls.getSidSubAuthority(sid, count - 1u) : 0;
        TOKEN_ELEVATION elevation = {};
        rights->elevated = calls.getTokenInformation(token, TokenElevation, &elevation,
                                                     sizeof(elevation), &size) &&
                           elevation.TokenIsElevated != 0;
        read = RightsRead::Read;
    } else if (::GetLastError() == ERROR_ACCESS_DENIED) {
        read = RightsRead::Refused;
    }
    ::CloseHandle(token);
    return read;
}

}  // namespace

bool RunsWithMoreRights(HWND window) {
    DWORD processId = WindowProcessId(window);
    if (processId == 0 || processId == ::GetCurrentProcessId()) return false;
    TokenCalls calls = {};
    Rights ours = {};
    if (!LoadTokenCalls(&calls) ||
        ReadRights(calls, ::GetCurrentProcess(), &ours) != RightsRead::Read) {
        return false;
    }
    // The limited right is granted even for an elevated program; a refusal means more rights
    // (another user's or a protected process).
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return ::GetLastError() == ERROR_ACCESS_DENIED;
    Rights theirs = {};
    RightsRead read = ReadRights(calls, process, &theirs);
    ::CloseHandle(process);
    if (read != RightsRead::Read) return read == RightsRead::Refused;
    return theirs.integrity > ours.integrity || (theirs.elevated && !ours.elevated);
}

}  // namespace platform

namespace platform {

HWND GetShellWindow() { return ::GetShellWindow(); }

HWND FocusWithin(HWND window) {
    DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    if (thread == 0) return nullptr;
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!::GetGUIThreadInfo(thread, &info)) return nullptr;
    HWND focus = info.hwndFocus;
    if (focus != window && !::IsChild(window, focus)) return nullptr;
    return focus;
}

void HideWithoutActivatingAnother(HWND window) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace platform
