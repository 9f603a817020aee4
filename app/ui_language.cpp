#include "app/ui_language.h"

static bool HasLanguage(LANGID language, const LANGID* available, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (available[i] == language) return true;
    }
    return false;
}

LANGID ChooseTextLanguage(LANGID display, const LANGID* available, size_t count) {
    if (HasLanguage(display, available, count)) return display;
    LANGID primary = MAKELANGID(PRIMARYLANGID(display), SUBLANG_NEUTRAL);
    if (HasLanguage(primary, available, count)) return primary;
    return kEnglishTexts;
}

const wchar_t* FindBlockString(const wchar_t* block, size_t blockChars, UINT index,
                               size_t* length) {
    // Each of the block's 16 strings: its length, then that many characters.
    size_t at = 0;
    for (UINT i = 0; i < 16; ++i) {
        if (at >= blockChars) return nullptr;
        size_t chars = block[at++];
        if (chars > blockChars - at) return nullptr;
        if (i == index) {
            *length = chars;
            return block + at;
        }
        at += chars;
    }
    return nullptr;
}
