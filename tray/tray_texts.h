// The tray texts, each cut to its member's capacity (the beginning kept, always terminated).
// Names are inserted as text, never read as a format.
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
// The full edition's balloon.
void FormatBalloonText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName,
                       HotkeyNotice notice);
// The balloon that tells what a press could not do; empty for a switch that went as usual.
const wchar_t* SwitchOutcomeBalloonText(SwitchOutcome outcome);
// NIIF_WARNING for every notice but Ready, which carries no icon.
DWORD BalloonIconFlags(HotkeyNotice notice);
void CopyTrayText(wchar_t* destination, size_t capacity, const wchar_t* text);
