#include "platform/restart.h"

namespace platform {

bool RegisterForRestart(const wchar_t* commandLine, DWORD flags) {
    // Kernel32's since Windows 6.0, this program's oldest system: imported directly.
    return SUCCEEDED(::RegisterApplicationRestart(commandLine, flags));
}

}  // namespace platform
