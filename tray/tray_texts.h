// The tray texts in the presenter's language, each cut to its member's capacity (the beginning
// kept, always terminated). Names are inserted as text, never read as a format.
#pragma once

#include <windows.h>

#include "switching/switch_outcome.h"

// What the icon has to tell the presenter about the hotkey.
enum class HotkeyNotice {
    Ready,        // held, and the choice is in the settings file
    Unavailable,  // the system refused it: pressing it does nothing
    Unsaved,      // held, but only until the program ends
};

// Unavailable wins: a hotkey that does nothing matters more than one that will be forgotten.
HotkeyNotice ChooseHotkeyNotice(bool held, bool unsaved);

void FormatTrayTip(wchar_t* tip, size_t capacity, const wchar_t* title, const wchar_t* hotkeyName,
                   HotkeyNotice notice);
// The longest format of every language fits, with room to spare.
constexpr size_t kTrayFormatCapacity = 256;

// The full edition's balloon (Basic's too when the hotkey is held).
void FormatBalloonText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName,
                       HotkeyNotice notice);
// Basic's balloon when the hotkey is not held: it has no Configuration to point to.
void FormatBasicUnavailableText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName);
// The balloon and the presenter's notice that tell what a press could not do; empty for a
// switch that went as usual.
void LoadSwitchOutcomeText(wchar_t* text, size_t capacity, SwitchOutcome outcome);
// NIIF_WARNING for every notice but Ready, which carries no icon.
DWORD BalloonIconFlags(HotkeyNotice notice);
void CopyTrayText(wchar_t* destination, size_t capacity, const wchar_t* text);
