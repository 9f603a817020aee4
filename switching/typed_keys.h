// Keys typed while the curtain holds the keyboard: the show's are handed on to the slide show,
// the hide's are dropped, so that nothing reaches the demonstrated program by surprise.
#pragma once

#include <windows.h>

// A presenter's remote sends a few keys in a second; more than these are not kept.
constexpr int kTypedKeysCapacity = 64;

struct TypedKeys {
    MSG keys[kTypedKeysCapacity];
    int count;
};

// Keeps, in their order, the keys to hand on: a release whose press came before the curtain
// took the keyboard (the hotkey's own keys) is dropped. Returns how many are kept at the front.
int KeysToHandOn(MSG* keys, int count);
// Takes the keys typed so far out of the program's queue, after those taken before.
void TakeTypedKeys(TypedKeys* typed);
// Hands the keys that were typed to the slide show, which now has the foreground.
void HandTypedKeysTo(TypedKeys* typed, HWND slideShow);
void DropTypedKeys();
