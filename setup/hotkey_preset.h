// An administrator's hotkey, given to an installer as a code, written into the settings file
// beside the program when the file names no hotkey yet.
#pragma once

#include <windows.h>

enum class PresetResult { Written, AlreadySet, NotAHotkey, NotWritten };

// The code as the settings file stores it ("3144"), or -1 for text that is not one of the
// hotkeys the configuration dialog could have chosen: a key of its list, only its four
// modifiers, and a key alone only where the dialog allows one.
int ParseOfferedHotkey(const wchar_t* text);

// Writes Hotkey and its composed HotkeyDisplayName when `iniPath` has no Hotkey; a file that
// has one is left as it is.
PresetResult PresetHotkey(const wchar_t* iniPath, const wchar_t* codeText);
