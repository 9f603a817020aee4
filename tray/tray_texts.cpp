#include "tray/tray_texts.h"

#include <windows.h>
#include <strsafe.h>

// Truncation is expected here: StringCch* cut the text and keep it terminated.

void FormatTrayTip(wchar_t* tip, size_t capacity, const wchar_t* title,
                   const wchar_t* hotkeyName) {
    StringCchPrintfW(tip, capacity, L"%s (Hotkey is %s)", title, hotkeyName);
}

void FormatBalloonText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName) {
    StringCchPrintfW(text, capacity, L"Enter hot-key \"%s\" to Show or Hide Slide-show.",
                     hotkeyName);
}

void CopyTrayText(wchar_t* destination, size_t capacity, const wchar_t* text) {
    StringCchCopyW(destination, capacity, text);
}
