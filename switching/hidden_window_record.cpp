#include "switching/hidden_window_record.h"

#include <strsafe.h>

#include "platform/window_system.h"
#include "settings/full_screen_settings.h"
#include "settings/hotkey_setting.h"
#include "switching/slide_show.h"

static bool g_ruleOn = true;
static bool g_remembered = false;
static HiddenWindowRecord g_record = {};

void LoadFullScreenSettings() {
    g_ruleOn = ReadFullScreenWindowsSwitch(g_settingsPath);
    g_remembered = ReadHiddenWindowRecord(g_settingsPath, &g_record);
}

bool FullScreenRuleOn() { return g_ruleOn; }

void RememberHiddenWindow(HWND window) {
    HiddenWindowRecord record = {};
    record.window = window;
    record.processId = platform::WindowProcessId(window);
    record.processStarted = platform::ReadProcessStartTime(record.processId);
    platform::ReadClassName(window, record.className, kRecordClassCapacity);
    g_record = record;
    g_remembered = true;
    WriteHiddenWindowRecord(g_settingsPath, g_record);
}

void ForgetHiddenWindow() {
    if (!g_remembered) return;
    g_remembered = false;
    EraseHiddenWindowRecord(g_settingsPath);
}

// A handle, and even a process id, can be reused once the program has ended: only the same
// process with the same window class counts.
static bool RecordHolds(const HiddenWindowRecord& record) {
    HWND window = record.window;
    if (!platform::IsWindow(window)) return false;
    if (platform::WindowProcessId(window) != record.processId) return false;
    // Read the same way as when it was recorded, so that a time that could not be read then
    // (0) counts only if it still cannot.
    if (platform::ReadProcessStartTime(record.processId) != record.processStarted) return false;
    wchar_t className[kRecordClassCapacity];
    platform::ReadClassName(window, className, kRecordClassCapacity);
    if (lstrcmpW(className, record.className) != 0) return false;
    return !platform::IsWindowVisible(window);
}

HWND RememberedHiddenWindow() {
    if (!g_remembered) return nullptr;
    if (RecordHolds(g_record)) return g_record.window;
    ForgetHiddenWindow();
    return nullptr;
}

void ShowRememberedWindowIfHidden() {
    HWND window = RememberedHiddenWindow();
    if (!window) return;
    ShowSlideShowIfHidden(window);
    ForgetHiddenWindow();
}
