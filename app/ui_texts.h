// The program's texts, menus and dialogs, in the language ChooseTextLanguage gives for the
// user's display language. A text a translation lacks is taken from the English set.
#pragma once

#include <windows.h>

#include <stddef.h>

LANGID TextLanguage();
// Copies string `id` into `text`, cut to `capacity`; false (and an empty text) when the
// program has no such string.
bool LoadText(UINT id, wchar_t* text, size_t capacity);
HMENU LoadTextMenu(UINT id);
INT_PTR TextDialogBox(UINT id, HWND owner, DLGPROC procedure);
