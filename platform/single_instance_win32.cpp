#include "platform/single_instance.h"

namespace platform {

bool TakeNamedMutex(const wchar_t* name) {
    // Kept open and owned on purpose: the system closes it when the process ends, however it
    // ends, and a start that waits on it then takes it over.
    HANDLE mutex = ::CreateMutexW(nullptr, TRUE, name);
    DWORD error = ::GetLastError();
    if (!mutex) return error != ERROR_ACCESS_DENIED;
    if (error != ERROR_ALREADY_EXISTS) return true;
    ::CloseHandle(mutex);
    return false;
}

bool WaitForNamedMutex(const wchar_t* name, DWORD timeoutMs) {
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
    if (!mutex) {
        if (::GetLastError() != ERROR_ACCESS_DENIED) return true;
        // One this process may not open cannot be waited on: only the time passes.
        ::Sleep(timeoutMs);
        return false;
    }
    // An owner that ended without letting go leaves it abandoned, which hands it over as well.
    DWORD result = ::WaitForSingleObject(mutex, timeoutMs);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return true;
    ::CloseHandle(mutex);
    return false;
}

bool PostToWindow(HWND window, UINT message) {
    return ::PostMessageW(window, message, 0, 0) != FALSE;
}

bool WindowHasProperty(HWND window, const wchar_t* name) {
    return ::GetPropW(window, name) != nullptr;
}

}  // namespace platform
