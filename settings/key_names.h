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

// Whether the key may be the whole hotkey, with no modifier: a key that types nothing and moves
// nothing (F1 to F16, PrintScreen and the three locks). Any other key alone would be taken from
// every other program, the presentation's remote and the demonstration included.
bool KeyMayStandAlone(UINT virtualKey);
