#include "app/restart_registration.h"

#include "platform/restart.h"

void RegisterForRestart() {
    // Every case left on: after an update's close, a restart of the computer, a crash or a hang
    // (the copy started again finds the record of a window the crashed one had hidden).
    platform::RegisterForRestart(nullptr, 0);
}
