// The window the full-screen rule hid. Nothing else could find it again (its class may be
// shared by every window of its program), so it is remembered until it is shown: in memory,
// and in the settings file for a restarted Veilcast.
#pragma once

#include <windows.h>

// At start: reads the rule's off switch, and a record that an earlier run left behind.
void LoadFullScreenSettings();
// Whether the full-screen rule is on ("FullScreenWindows=0" turns it off).
bool FullScreenRuleOn();
// Before the hide: the window, its process id, its process's creation time and its class. A
// settings file that cannot be written leaves the record in memory only.
void RememberHiddenWindow(HWND window);
// The remembered window while the record still holds: it exists, belongs to that process with
// that creation time, has that class and is hidden. A record that no longer holds is dropped
// and null returned; null too without a record.
HWND RememberedHiddenWindow();
// The window is shown again: the record goes, the whole settings section with it.
void ForgetHiddenWindow();
// At exit and at the end of the session: the remembered window is shown and brought forward.
void ShowRememberedWindowIfHidden();
