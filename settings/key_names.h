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
