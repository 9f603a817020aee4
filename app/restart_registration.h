// Windows' restart of a running Veilcast after an update (or a restart of the computer) that
// ended it.
#pragma once

// No command line: the restarted copy starts as a plain start does, and a second copy so
// started ends as any second start does. Windows does not restart a program that ended within
// 60 s of its start, so a copy that crashes at once is not started again and again.
void RegisterForRestart();
