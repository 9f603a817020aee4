#include "e2e/e2e_support.h"

#include <shlobj.h>

#include <shellapi.h>

#include <cwchar>
#include <fstream>
#include <sstream>
#include <vector>

namespace e2e {

std::wstring BinFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring TempFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return temp;
}

// A fresh wineserver hands out the same process ids run after run, so the folders are named
// after the run's start time too: a rerun never finds an earlier build or settings file.
static std::wstring RunName() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    wchar_t name[40];
    swprintf(name, 40, L"veilcast-e2e-%08lx%08lx-%lu", now.dwHighDateTime, now.dwLowDateTime,
             GetCurrentProcessId());
    return name;
}

static void RemoveFolder(const std::wstring& folder) {
    std::wstring from = folder;
    if (!from.empty() && from.back() == L'\\') from.pop_back();
    from.push_back(L'\0');  // the list SHFileOperationW takes ends in two zeros
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
}

// Earlier runs' scratch folders, left behind; a folder still in use stays.
static void RemoveEarlierScratchFolders() {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((TempFolder() + L"veilcast-e2e-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            RemoveFolder(TempFolder() + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::wstring NewScratchFolder() {
    static int counter = 0;
    static const std::wstring run = [] {
        RemoveEarlierScratchFolders();
        return RunName();
    }();
    std::wstring folder = TempFolder() + run + L"-" + std::to_wstring(++counter) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::wstring EnvironmentValue(const wchar_t* name) {
    wchar_t value[MAX_PATH] = L"";
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length && length < MAX_PATH ? value : L"";
}

std::wstring CopyProgram(const wchar_t* fileName, const std::wstring& folder,
                         const std::wstring& from) {
    std::wstring target = folder + fileName;
    // Fails only while a copy started from there still runs: that one is this build already.
    CopyFileW((from + fileName).c_str(), target.c_str(), FALSE);
    return target;
}

std::wstring PresenterSettingsFolder() {
    wchar_t appData[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
    return std::wstring(appData) + L"\\Veilcast";
}

std::wstring PresenterSettingsPath(const wchar_t* settingsName) {
    return PresenterSettingsFolder() + L"\\" + settingsName;
}

void RemovePresenterSettings() {
    DeleteFileW(PresenterSettingsPath().c_str());
    // A test that keeps the folder from being made puts a file in its place.
    DeleteFileW(PresenterSettingsFolder().c_str());
}

std::wstring ReadTextFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string bytes = text.str();
    return std::wstring(bytes.begin(), bytes.end());
}

void WriteTextFile(const std::wstring& path, const std::string& text) {
    std::ofstream file(path.c_str(), std::ios::binary);
    file << text;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

Process Start(const std::wstring& program, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    Process process;
    if (CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        CloseHandle(info.hThread);
        process.handle = info.hProcess;
        process.id = info.dwProcessId;
    }
    return process;
}

DWORD WaitForExit(Process& process, DWORD timeoutMs) {
    if (!process.handle) return kTimedOut;
    if (WaitForSingleObject(process.handle, timeoutMs) != WAIT_OBJECT_0) {
        Kill(process);
        return kTimedOut;
    }
    DWORD code = kTimedOut;
    GetExitCodeProcess(process.handle, &code);
    CloseHandle(process.handle);
    process.handle = nullptr;
    return code;
}

bool IsRunning(const Process& process) {
    return process.handle && WaitForSingleObject(process.handle, 0) == WAIT_TIMEOUT;
}

void Kill(Process& process) {
    if (!process.handle) return;
    TerminateProcess(process.handle, 99);
    WaitForSingleObject(process.handle, 5000);
    CloseHandle(process.handle);
    process.handle = nullptr;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(5);
    }
    return true;
}

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    std::vector<HWND> found;
};

static BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM data) {
    WindowSearch* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId) return TRUE;
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    if (!search->className || lstrcmpW(className, search->className) == 0) {
        search->found.push_back(window);
    }
    return TRUE;
}

std::vector<HWND> ProcessWindows(DWORD processId, const wchar_t* className) {
    WindowSearch search = {processId, className, {}};
    EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindProcessWindow(const wchar_t* className, DWORD processId) {
    std::vector<HWND> windows = ProcessWindows(processId, className);
    return windows.empty() ? nullptr : windows.front();
}

HWND WaitForWindow(const wchar_t* className, const Process& process, DWORD timeoutMs) {
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindProcessWindow(className, process.id)) != nullptr; },
              timeoutMs);
    return window;
}

HWND WaitForMainWindow(const Process& process, DWORD timeoutMs) {
    HWND window = WaitForWindow(L"VEILCAST", process, timeoutMs);
    if (window) WaitForInputIdle(process.handle, timeoutMs);
    return window;
}

bool HotkeyIsHeld(UINT modifiers, UINT virtualKey) {
    const int probeId = 0x7A11;
    if (RegisterHotKey(nullptr, probeId, modifiers, virtualKey)) {
        UnregisterHotKey(nullptr, probeId);
        return false;
    }
    return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED;
}

void PressKeys(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND VisibleMenu() {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

HeldHotkey::HeldHotkey(UINT modifiers, UINT virtualKey) {
    window_ = CreateWindowExW(0, L"STATIC", L"held hotkey", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    held_ = RegisterHotKey(window_, 1, modifiers, virtualKey) != FALSE;
}

void HeldHotkey::Release() {
    if (held_) UnregisterHotKey(window_, 1);
    held_ = false;
}

HeldHotkey::~HeldHotkey() {
    Release();
    DestroyWindow(window_);
}

std::vector<TrayText> ReadTrayTexts() {
    std::vector<TrayText> texts;
    DWORD shellId = 0;
    GetWindowThreadProcessId(FindWindowW(L"Shell_TrayWnd", nullptr), &shellId);
    if (!shellId) return texts;
    HANDLE shell =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, shellId);
    if (!shell) return texts;
    // The tooltip controls read and write these structures in their own address space.
    struct Remote {
        TTTOOLINFOW tool;
        wchar_t text[256];
    };
    Remote* remote = static_cast<Remote*>(
        VirtualAllocEx(shell, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE));
    for (HWND window : ProcessWindows(shellId, L"tooltips_class32")) {
        LRESULT count = SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; remote && i < count; ++i) {
            TTTOOLINFOW tool = {};
            tool.cbSize = sizeof(tool);
            tool.lpszText = remote->text;
            WriteProcessMemory(shell, &remote->tool, &tool, sizeof(tool), nullptr);
            if (!SendMessageW(window, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&remote->tool)))
                continue;
            ReadProcessMemory(shell, &remote->tool, &tool, sizeof(tool), nullptr);
            tool.lpszText = remote->text;
            WriteProcessMemory(shell, &remote->tool, &tool, sizeof(tool), nullptr);
            SendMessageW(window, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&remote->tool));
            wchar_t text[256] = L"";
            ReadProcessMemory(shell, remote->text, text, sizeof(text), nullptr);
            text[255] = L'\0';
            TrayText entry;
            entry.text = text;
            entry.balloon = (GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON) != 0;
            // A deleted icon leaves its tool behind with an empty rectangle.
            entry.active = !IsRectEmpty(&tool.rect);
            entry.visible = IsWindowVisible(window) != FALSE;
            texts.push_back(entry);
        }
    }
    if (remote) VirtualFreeEx(shell, remote, 0, MEM_RELEASE);
    CloseHandle(shell);
    return texts;
}

bool TrayShowsTip(const std::wstring& tip) {
    for (const TrayText& text : ReadTrayTexts()) {
        if (text.active && !text.balloon && text.text == tip) return true;
    }
    return false;
}

std::wstring TrayTips() {
    std::wstring all;
    for (const TrayText& text : ReadTrayTexts()) {
        all += (text.balloon ? L"balloon " : text.active ? L"tip " : L"gone ") + text.text + L"\n";
    }
    return all;
}

bool TrayShowsBalloon(const std::wstring& balloon) {
    for (const TrayText& text : ReadTrayTexts()) {
        if (text.balloon && text.text == balloon) return true;
    }
    return false;
}

bool TrayShowsAnyBalloon() {
    for (const TrayText& text : ReadTrayTexts()) {
        if (text.balloon && text.visible) return true;
    }
    return false;
}

}  // namespace e2e
