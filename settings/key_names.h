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

// The row to select for a stored key. Settings files written before keep PrintScreen as VK_PRINT
// (0x2A), which no keyboard sends: it is registered as read, and the list shows PrintScreen, so
// that OK stores the key that works.
constexpr UINT KeyListKeyFor(UINT storedKey) {
    return storedKey == VK_PRINT ? VK_SNAPSHOT : storedKey;
}
