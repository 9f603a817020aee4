// The tray texts, each cut to its member's capacity (the beginning kept, always terminated).
// Names are inserted as text, never read as a format.
#pragma once

#include <stddef.h>

void FormatTrayTip(wchar_t* tip, size_t capacity, const wchar_t* title,
                   const wchar_t* hotkeyName);
void FormatBalloonText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName);
void CopyTrayText(wchar_t* destination, size_t capacity, const wchar_t* text);
