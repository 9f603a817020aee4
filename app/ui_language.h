// Which of the program's languages speaks to the presenter. Windows' own fallback cannot be
// left to choose: the English texts stand under 1041, and a display language the program lacks
// would get whichever translation the loader finds first.
#pragma once

#include <windows.h>

#include <stddef.h>

// The English texts, the set of every display language without a translation of its own.
constexpr LANGID kEnglishTexts = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

// The display language itself when the program has it (Brazilian Portuguese, Simplified
// Chinese), else its primary language (German for Austria and Switzerland), else English.
LANGID ChooseTextLanguage(LANGID display, const LANGID* available, size_t count);

// The string `index` (0-15) of a string table block of `blockChars` characters: a pointer to
// its characters (not terminated) and their number in *length; null when the block ends first.
const wchar_t* FindBlockString(const wchar_t* block, size_t blockChars, UINT index, size_t* length);
