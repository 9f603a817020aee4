#include "switching/typed_keys.h"

#include "platform/window_system.h"

static bool IsPress(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

static bool IsRelease(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }

int KeysToHandOn(MSG* keys, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const MSG& key = keys[i];
        if (!IsPress(key.message) && !IsRelease(key.message)) continue;
        if (IsRelease(key.message)) {
            bool pressedHere = false;
            for (int j = 0; j < kept; ++j) {
                if (IsPress(keys[j].message) && keys[j].wParam == key.wParam) pressedHere = true;
            }
            if (!pressedHere) continue;
        }
        keys[kept++] = key;
    }
    return kept;
}

void TakeTypedKeys(TypedKeys* typed) {
    typed->count +=
        platform::TakeTypedKeys(typed->keys + typed->count, kTypedKeysCapacity - typed->count);
}

void HandTypedKeysTo(TypedKeys* typed, HWND slideShow) {
    // Those typed while the foreground moved, too.
    TakeTypedKeys(typed);
    int count = KeysToHandOn(typed->keys, typed->count);
    for (int i = 0; i < count; ++i) platform::PostKey(slideShow, typed->keys[i]);
    typed->count = 0;
}

void DropTypedKeys() {
    MSG keys[kTypedKeysCapacity];
    while (platform::TakeTypedKeys(keys, kTypedKeysCapacity) == kTypedKeysCapacity) {
    }
}
