// The window the full-screen rule hid. Nothing else could find it again (its class may be
// shared by every window of its program), so it is remembered until it is shown: in memory,
// and for a restarted Veilcast in the settings file or on the window.
#pragma once

#include <windows.h>

// At start: reads the rule's off switch, and a record that an earlier run left behind, in the
// settings file or, failing that, on a hidden top-level window.
void LoadFullScreenSettings();
// Whether the full-screen rule is on ("FullScreenWindows=0" turns it off).
bool FullScreenRuleOn();
// Before the hide: the window, its process id, its process's creation time and its class, kept
// where they outlive Veilcast: in the settings file, or where it cannot be written, as a
// property of the window itself. False when neither can be kept, or the window's process cannot
// be opened: the window must then not be hidden, as nothing would bring it back.
bool RememberHiddenWindow(HWND window);
// The remembered window while the record still holds: a top-level window, neither a child nor
// a tool window, of that process with that creation time (one that can be read), of that class,
// hidden, and shown by nobody but Veilcast since its hide (its own program may have shown it and
// hidden it again, as a player going to its tray does). A record that no longer holds is dropped
// and null returned; null too without a record.
HWND RememberedHiddenWindow();
// Each show command Veilcast asks of a window: its own shows of the remembered window are not
// taken for another program's, and its own hide makes the window its own again.
void NoteShowCommandAsked(HWND window, int command);
// The window is shown again: the record goes, the whole settings section (or the property) with
// it.
void ForgetHiddenWindow();
// At exit and at the end of the session: the remembered window is shown and brought forward.
void ShowRememberedWindowIfHidden();
