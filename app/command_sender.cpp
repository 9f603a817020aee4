#include "app/command_sender.h"

#include "app/command_protocol.h"
#include "app/instance_ending.h"
#include "app/message_filter.h"
#include "app/resource.h"
#include "app/ui_texts.h"
#include "settings/settings_path.h"

namespace {

constexpr DWORD kLookAgainMs = 20;

enum class CopyState { None, Running, Ending };

CopyState FindCopy(const wchar_t* className, HWND* copy) {
    *copy = FindWindowW(className, nullptr);
    if (!IsWindow(*copy)) return CopyState::None;
    return GetPropW(*copy, kEndingProperty) ? CopyState::Ending : CopyState::Running;
}

HWND MakeReplyWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kCommandReplyClass;
    RegisterClassExW(&windowClass);
    HWND reply = CreateWindowExW(0, kCommandReplyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 instance, nullptr);
    // A copy with fewer rights than this process may still answer it.
    if (reply) {
        const UINT fromTheCopy[] = {WM_COMMANDOUTCOME};
        LetThroughWhenElevated(reply, fromTheCopy);
    }
    return reply;
}

// The outcome posted to `reply`, if one came; anything else in the queue is dropped.
bool TakeOutcome(HWND reply, int* code) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.hwnd == reply && message.message == WM_COMMANDOUTCOME &&
            message.wParam <= kCommandNotDone) {
            *code = static_cast<int>(message.wParam);
            return true;
        }
    }
    return false;
}

// Until the outcome comes, the copy's process ends (`process`, when it could be opened) or the
// time is up.
int WaitForOutcome(HWND reply, HANDLE process) {
    DWORD start = GetTickCount();
    for (;;) {
        int code = kCommandNotDone;
        if (TakeOutcome(reply, &code)) return code;
        DWORD waited = GetTickCount() - start;
        if (waited >= kCommandOutcomeWaitMs) return kCommandNotDone;
        DWORD count = process ? 1 : 0;
        DWORD woken = MsgWaitForMultipleObjects(count, &process, FALSE,
                                                kCommandOutcomeWaitMs - waited, QS_ALLPOSTMESSAGE);
        if (count == 1 && woken == WAIT_OBJECT_0) {
            // An outcome posted just before the end still counts.
            return TakeOutcome(reply, &code) ? code : kCommandNotDone;
        }
    }
}

// An exit is done once the copy has ended: a script's next step finds it gone.
int WaitForEnd(HWND copy, HANDLE process) {
    if (process) {
        return WaitForSingleObject(process, kCommandOutcomeWaitMs) == WAIT_OBJECT_0
                   ? kCommandDone
                   : kCommandNotDone;
    }
    for (DWORD waited = 0; waited < kCommandOutcomeWaitMs; waited += kLookAgainMs) {
        if (!IsWindow(copy)) return kCommandDone;
        Sleep(kLookAgainMs);
    }
    return kCommandNotDone;
}

// A plain start of this program, in a process of its own.
HANDLE StartCopy() {
    static wchar_t path[kModulePathCapacity];
    DWORD copied = GetModuleFileNameW(nullptr, path, kModulePathCapacity);
    if (copied == 0 || copied >= kModulePathCapacity - 3) return nullptr;
    static wchar_t commandLine[kModulePathCapacity];
    commandLine[0] = L'"';
    lstrcpynW(commandLine + 1, path, kModulePathCapacity - 2);
    lstrcatW(commandLine, L"\"");
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(path, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        return nullptr;
    }
    CloseHandle(started.hThread);
    return started.hProcess;
}

// Sends the command; a copy that has just started may not take it until it runs.
bool HandOver(HWND copy, WPARAM command, HWND reply, HANDLE startedCopy) {
    DWORD start = GetTickCount();
    for (;;) {
        DWORD_PTR answer = 0;
        LRESULT sent =
            SendMessageTimeoutW(copy, WM_OUTSIDECOMMAND, command, reinterpret_cast<LPARAM>(reply),
                                SMTO_ABORTIFHUNG, kCommandTakeTimeoutMs, &answer);
        if (sent && answer == static_cast<DWORD_PTR>(kCommandTaken)) return true;
        bool stillStarting = startedCopy && sent &&
                             WaitForSingleObject(startedCopy, 0) == WAIT_TIMEOUT &&
                             GetTickCount() - start < kCommandStartWaitMs;
        if (!stillStarting) return false;
        Sleep(kLookAgainMs);
    }
}

// The copy started for the command, once its window is there; null when it did not come up
// (another copy took its place: that one is taken then).
HWND WaitForStartedCopy(const wchar_t* className, HANDLE started) {
    for (DWORD waited = 0; waited < kCommandStartWaitMs; waited += kLookAgainMs) {
        HWND copy = nullptr;
        if (FindCopy(className, &copy) == CopyState::Running) return copy;
        if (WaitForSingleObject(started, kLookAgainMs) == WAIT_OBJECT_0) {
            return FindCopy(className, &copy) == CopyState::Running ? copy : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

int RunOutsideCommand(WPARAM command, const wchar_t* className) {
    HWND copy = nullptr;
    CopyState state = FindCopy(className, &copy);
    HANDLE started = nullptr;
    if (state != CopyState::Running) {
        if (command == kCommandExit && state == CopyState::Ending) {
            DWORD processId = 0;
            GetWindowThreadProcessId(copy, &processId);
            HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
            WaitForEnd(copy, process);
            if (process) CloseHandle(process);
            return kCommandDone;
        }
        // Nothing to show, nothing to end.
        if (command == kCommandShow || command == kCommandExit) return kCommandDone;
        started = StartCopy();
        if (!started) return kCommandNotDone;
        copy = WaitForStartedCopy(className, started);
        if (!copy) {
            CloseHandle(started);
            return kCommandNotDone;
        }
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(copy, &processId);
    // A copy with more rights than this process may not be opened: its window is watched then.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    // What the copy brings forward after a show may take the foreground from here.
    AllowSetForegroundWindow(processId);
    HWND reply = MakeReplyWindow(GetModuleHandleW(nullptr));
    int code = kCommandNotDone;
    if (reply && HandOver(copy, command, reply, started)) {
        code = command == kCommandExit ? WaitForEnd(copy, process) : WaitForOutcome(reply, process);
    }
    if (reply) DestroyWindow(reply);
    if (process) CloseHandle(process);
    if (started) CloseHandle(started);
    return code;
}

void ShowCommandUsage(const wchar_t* title) {
    static wchar_t usage[2048];
    LoadText(IDS_USAGE, usage, ARRAYSIZE(usage));
    MessageBoxW(nullptr, usage, title, MB_OK | MB_ICONINFORMATION);
}
