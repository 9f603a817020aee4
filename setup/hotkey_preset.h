// An administrator's hotkey, given to an installer as a code, written into the settings file
// beside the program when the file names no hotkey yet.
#pragma once

#include <windows.h>

#include "settings/key_names.h"  // ParseOfferedHotkey

enum class PresetResult { Written, AlreadySet, NotAHotkey, NotWritten };

// Writes Hotkey and its composed HotkeyDisplayName when `iniPath` has no Hotkey; a file that
// has one is left as it is.
PresetResult PresetHotkey(const wchar_t* iniPath, const wchar_t* codeText);
