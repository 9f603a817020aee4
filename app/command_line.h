// The full edition's command line, read as untrusted text: anyone who can start the program
// chooses it.
#pragma once

#include <windows.h>

enum class CommandLineSwitch {
    None,  // no arguments: a plain start
    Toggle,
    Hide,
    Show,
    Exit,
    Usage,   // /?
    Invalid  // an unknown switch, more than one, or a line too long to be one
};

// Longer command lines are refused without being read further.
constexpr size_t kCommandLineLimit = 32768;

// `arguments` is the line after the program's name (wWinMain's), or null. A switch begins with
// "/" or "-", in any letter case; quotes around it are taken away, as the system's own parsing
// of a command line does.
CommandLineSwitch ParseCommandLine(const wchar_t* arguments);
