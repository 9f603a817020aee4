// Only one copy of the full edition runs.
#pragma once

#include <windows.h>

// The mutex every copy takes before it looks for another's window.
constexpr const wchar_t* kSingleInstanceMutex = L"Local\\Veilcast.SingleInstance";
// How long a start that finds the mutex taken waits for the other copy's window.
constexpr DWORD kOtherWindowWaitMs = 2000;

// True when this start is the one copy to run. Otherwise a running copy's window (the other
// copy's, or Veilcast Basic's, which uses the same class) has been asked to show its icon
// again, when there is one.
bool TakeSingleInstance(const wchar_t* className);
