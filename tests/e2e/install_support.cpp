#include "e2e/install_support.h"

#include <shlobj.h>

#include "e2e/e2e_support.h"

namespace e2e {

void InstalledVeilcastTest::StartInstalledAndHide(const std::wstring& program) {
    StartPresentation(kDeck);
    veilcast_ = Start(program);
    main_ = WaitForMainWindow(veilcast_);
    ASSERT_TRUE(main_);
    Press();
    ASSERT_TRUE(WaitSwitched(false));
}

DWORD InstalledVeilcastTest::WaitForStartedAgain() {
    DWORD processId = 0;
    WaitUntil([&] {
        HWND window = FindWindowW(L"VEILCAST", nullptr);
        processId = 0;
        if (window) GetWindowThreadProcessId(window, &processId);
        return processId != 0 && processId != veilcast_.id;
    });
    return processId != veilcast_.id ? processId : 0;
}

StubbornVeilcast::StubbornVeilcast() : thread_([this] { Run(); }) {
    WaitUntil([this] { return window_.load() != nullptr; }, 5000);
}

StubbornVeilcast::~StubbornVeilcast() {
    PostMessageW(window_, WM_APP, 0, 0);
    thread_.join();
}

LRESULT CALLBACK StubbornVeilcast::Procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    auto* self = reinterpret_cast<StubbornVeilcast*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_CLOSE && self) {
        ++self->closes_;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void StubbornVeilcast::Run() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VEILCAST";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"VEILCAST", L"Veilcast", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = window;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && message.message != WM_APP) {
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    UnregisterClassW(L"VEILCAST", windowClass.hInstance);
}

std::wstring ShellFolder(int folder) {
    wchar_t path[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

RunResult RunCaptured(const std::wstring& program, const std::wstring& arguments, DWORD timeoutMs) {
    RunResult result;
    std::wstring outputPath = NewScratchFolder() + L"output.txt";
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE output = CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    startup.hStdInput = nullptr;
    PROCESS_INFORMATION info = {};
    DWORD start = GetTickCount();
    if (!CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &info)) {
        CloseHandle(output);
        result.code = kTimedOut;
        return result;
    }
    CloseHandle(info.hThread);
    CloseHandle(output);
    Process process;
    process.handle = info.hProcess;
    process.id = info.dwProcessId;
    result.code = WaitForExit(process, timeoutMs);
    result.ms = GetTickCount() - start;
    std::wstring text = ReadTextFile(outputPath);
    result.output.assign(text.begin(), text.end());
    return result;
}

std::wstring RegistryText(HKEY root, const std::wstring& key, const wchar_t* name) {
    wchar_t value[1024] = L"";
    DWORD size = sizeof(value);
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                     nullptr, value, &size) != ERROR_SUCCESS) {
        return L"";
    }
    return value;
}

DWORD RegistryNumber(HKEY root, const std::wstring& key, const wchar_t* name) {
    DWORD value = 0, size = sizeof(value);
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return kNoNumber;
    }
    return value;
}

bool RegistryKeyExists(HKEY root, const std::wstring& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

}  // namespace e2e
