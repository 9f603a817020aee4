#include "basic/basic.h"
#include "settings/register_hotkey.h"
#include "tray/tray.h"

namespace basic {

bool g_hotkeyHeld = false;

void RegisterFixedHotkey(HWND window) {
    g_hotkeyHeld = RegisterHotkeyWithoutRepeat(window, 0, kHotkeyModifiers, kHotkeyVirtualKey);
}

void OnTaskbarCreated(HWND window) {
    bool heldBefore = g_hotkeyHeld;
    if (!g_hotkeyHeld) RegisterFixedHotkey(window);
    // The message may come while the shell still shows the old icon, and a plain add of an
    // icon that exists fails: new texts need the old icon gone first.
    if (g_hotkeyHeld != heldBefore) RemoveTrayIcon(window);
    basic::AddTrayIcon(window, false);
}

}  // namespace basic
