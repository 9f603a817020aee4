// A running Veilcast (either edition: both have window class VEILCAST) asked to end before an
// installer replaces its files, as the per-user installer asks: WM_CLOSE, and 15 s in all.
#pragma once

#include <windows.h>

enum class CloseResult { NoneRunning, Ended, DidNotEnd };

constexpr DWORD kCloseWaitMs = 15000;

CloseResult CloseRunningVeilcast(DWORD waitMs);
