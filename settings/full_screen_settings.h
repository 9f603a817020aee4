// The settings file's part in the rule for other programs' full-screen windows: its off switch,
// and the record of the window it hid, kept there so that a restarted program finds it again.
#pragma once

#include <windows.h>

// Room for any window class name.
constexpr int kRecordClassCapacity = 257;

struct HiddenWindowRecord {
    HWND window;
    DWORD processId;
    ULONGLONG processStarted;  // the process's creation time: a reused process id differs
    wchar_t className[kRecordClassCapacity];
};

// False only for "FullScreenWindows=0" in section "Veilcast".
bool ReadFullScreenWindowsSwitch(const wchar_t* path);
// False when the file holds no whole record.
bool ReadHiddenWindowRecord(const wchar_t* path, HiddenWindowRecord* record);
// Section "HiddenWindow", keys "Window", "Process", "Started" and "Class" (any class name, read
// back exactly). False when any key could not be written or the file does not read back the
// whole record.
bool WriteHiddenWindowRecord(const wchar_t* path, const HiddenWindowRecord& record);
// Removes the whole section.
bool EraseHiddenWindowRecord(const wchar_t* path);
