// Another copy of the program, as far as the single-instance guard can see it: whether it has
// taken the mutex. The calls are recorded in the scripted desktop's log.
#pragma once

namespace fake {

void SetMutexTakenByAnotherCopy(bool taken);

}  // namespace fake
