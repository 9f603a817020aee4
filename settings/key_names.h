// The keys the configuration dialog offers, in the order its list shows them.
#pragma once

#include <windows.h>

struct KeyName {
    UINT virtualKey;
    const wchar_t* name;
};

constexpr int kKeyNameCount = 71;
extern const KeyName KeyNameTable[kKeyNameCount];

constexpr int kKeyNameCapacity = 20;  // the longest name, "PrintScreen", has 11 characters

// The list's name of a key, or null for a key the list does not offer.
const wchar_t* KeyNameOf(UINT virtualKey);

// Whether the key may be the whole hotkey, with no modifier: a key that types nothing, moves
// nothing and changes nothing (F1 to F16, PrintScreen and ScrollLock). Any other key alone would
// be taken from every other program, the presentation's remote and the demonstration included;
// CapsLock and NumLock would still switch their lock at every press, and after the hide the
// demonstrated program would get capitals, or arrows for digits.
bool KeyMayStandAlone(UINT virtualKey);

// Whether the dialog takes the choice: any key with a modifier, one that may stand alone without.
bool KeyChoiceAllowed(UINT modifiers, UINT virtualKey);

// The code as the settings file stores it ("3144"), or -1 for text that is not one of the
// hotkeys the configuration dialog could have chosen: a key of its list, only its four
// modifiers, and a key alone only where the dialog allows one.
int ParseOfferedHotkey(const wchar_t* text);
