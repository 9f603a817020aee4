#include "app/restart_registration.h"

#include <windows.h>

void RegisterForRestart() {
    // Kernel32's since Windows 6.0, this program's oldest system: imported directly.
    RegisterApplicationRestart(nullptr, 0);
}
