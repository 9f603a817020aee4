#include "settings/register_hotkey.h"

#include "platform/window_system.h"

bool RegisterHotkeyWithoutRepeat(HWND window, int id, UINT modifiers, UINT virtualKey) {
    // Without the flag, a hotkey held past the repeat delay queues one switch per repeat.
    if (platform::RegisterHotKey(window, id, modifiers | kModNoRepeat, virtualKey)) return true;
    return platform::RegisterHotKey(window, id, modifiers, virtualKey);
}
