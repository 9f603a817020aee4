// The command's process: it finds the running copy, hands it the command and waits for the
// outcome; with no copy running, a toggle or a hide starts one first.
#pragma once

#include <windows.h>

// How long the running copy may take to take the command.
constexpr UINT kCommandTakeTimeoutMs = 3000;
// How long a command waits for its outcome (or, for an exit, for the copy's end).
constexpr DWORD kCommandOutcomeWaitMs = 10000;
// How long a copy started for a command may take to come up.
constexpr DWORD kCommandStartWaitMs = 10000;

// Returns the command's exit code (command_protocol.h). `className` names the running copy's
// window class.
int RunOutsideCommand(WPARAM command, const wchar_t* className);
// The usage, in a message box.
void ShowCommandUsage(const wchar_t* title);
