#include "setup/close_running.h"

CloseResult CloseRunningVeilcast(DWORD waitMs) {
    const DWORD start = GetTickCount();
    bool endedOne = false;
    for (;;) {
        HWND window = FindWindowW(L"VEILCAST", nullptr);
        if (!window) return endedOne ? CloseResult::Ended : CloseResult::NoneRunning;
        const DWORD spent = GetTickCount() - start;
        if (spent >= waitMs) return CloseResult::DidNotEnd;
        const DWORD left = waitMs - spent;
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, left, &ignored);
        if (process) {
            const DWORD after = GetTickCount() - start;
            if (after < waitMs) WaitForSingleObject(process, waitMs - after);
            CloseHandle(process);
        } else {
            Sleep(500);
        }
        endedOne = endedOne || !IsWindow(window);
    }
}
