// Milliseconds from the performance counter, apart so that every counter frequency can be
// tried without the machine that has it.
#pragma once

#include <windows.h>

namespace platform {

// The counter's time in milliseconds, wrapping at 2^32 like GetTickCount. Never counter * 1000:
// at 3 GHz that product leaves 64 bits after 35 days of uptime. Whole seconds and the remainder
// go apart; the remainder's thousandths come bit by bit, each step below twice the frequency,
// so no frequency a LARGE_INTEGER holds can overflow them.
constexpr DWORD CounterMilliseconds(ULONGLONG counter, ULONGLONG frequency) {
    ULONGLONG seconds = counter / frequency;
    ULONGLONG remainder = counter % frequency;
    ULONGLONG thousandths = 0;
    ULONGLONG carried = 0;  // always below the frequency
    for (int bit = 9; bit >= 0; --bit) {
        thousandths *= 2;
        carried *= 2;
        if (carried >= frequency) {
            carried -= frequency;
            ++thousandths;
        }
        if ((1000 >> bit) & 1) {
            carried += remainder;
            if (carried >= frequency) {
                carried -= frequency;
                ++thousandths;
            }
        }
    }
    // Only the low 32 bits are kept: the seconds' product may wrap, they do not change.
    return static_cast<DWORD>(seconds * 1000 + thousandths);
}

}  // namespace platform
