#include "app/message_filter.h"

#include "platform/window_system.h"

void LetThroughWhenElevated(HWND window, const UINT* messages, int count) {
    if (!platform::RunsElevated()) return;
    for (int i = 0; i < count; ++i) platform::AllowMessageThroughFilter(window, messages[i]);
}
