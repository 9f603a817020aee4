// Only one copy of the full edition runs.
#pragma once

#include <windows.h>

#include "app/instance_ending.h"

// The mutex every copy takes before it looks for another's window.
constexpr const wchar_t* kSingleInstanceMutex = L"Local\\Veilcast.SingleInstance";
// How long a start that finds the mutex taken waits for the other copy's window.
constexpr DWORD kOtherWindowWaitMs = 2000;
// How long a start waits for a copy that is ending to let go of the mutex.
constexpr DWORD kEndingCopyWaitMs = 5000;
// How long a start watches the window it asked to show its icon again: a copy that begins to
// end meanwhile will not show it.
constexpr DWORD kRefreshSettleMs = 100;

// True when this start is the one copy to run. Otherwise a running copy's window (the other
// copy's, or Veilcast Basic's, which uses the same class) has been asked to show its icon
// again, when there is one. A copy that is ending counts for none: the start waits until its
// mutex is free, and then runs.
bool TakeSingleInstance(const wchar_t* className);
