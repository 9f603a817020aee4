#include "platform/single_instance.h"

namespace platform {

bool TakeNamedMutex(const wchar_t* name) {
    // Kept open on purpose: the system closes it when the process ends, however it ends.
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
    DWORD error = ::GetLastError();
    if (!mutex) return error != ERROR_ACCESS_DENIED;
    if (error != ERROR_ALREADY_EXISTS) return true;
    ::CloseHandle(mutex);
    return false;
}

void PostToWindow(HWND window, UINT message) { ::PostMessageW(window, message, 0, 0); }

}  // namespace platform
