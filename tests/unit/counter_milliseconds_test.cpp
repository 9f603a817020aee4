// The clock's milliseconds from the performance counter, at the frequencies machines have.
#include <gtest/gtest.h>

#include "platform/counter_milliseconds.h"

namespace {

constexpr ULONGLONG kYear = 365ULL * 24 * 60 * 60;        // seconds
constexpr ULONGLONG kMaxCounter = 0x7FFFFFFFFFFFFFFFULL;  // the largest LARGE_INTEGER

TEST(CounterMilliseconds, AtEveryFrequencyAndUptime) {
    const struct {
        const char* what;
        ULONGLONG counter;
        ULONGLONG frequency;
        ULONGLONG milliseconds;  // the exact time, of which the clock keeps the low 32 bits
    } cases[] = {
        {"10 MHz, start", 0, 10000000, 0},
        {"10 MHz, 0.1 ms", 1000, 10000000, 0},
        {"10 MHz, 1 ms", 10000, 10000000, 1},
        {"10 MHz, just below a second", 9999999, 10000000, 999},
        {"10 MHz, a year", 10000000 * kYear, 10000000, 1000 * kYear},
        {"10 MHz, a year and 0.4567 s", 10000000 * kYear + 4567000, 10000000, 1000 * kYear + 456},
        {"3 GHz, a year", 3000000000 * kYear, 3000000000, 1000 * kYear},
        {"3 GHz, a year and 2/3 s", 3000000000 * kYear + 2000000000, 3000000000,
         1000 * kYear + 666},
        // Where counter * 1000 first leaves 64 signed bits.
        {"3 GHz, 35.6 days", 9223372036854776ULL, 3000000000, 3074457345ULL},
        {"3 GHz, the largest counter", kMaxCounter, 3000000000, 3074457345618ULL},
        {"3.579545 MHz (ACPI timer), 49.7 days", 3579545ULL * 4294967, 3579545, 4294967000ULL},
        {"1 kHz, the largest counter", kMaxCounter, 1000, kMaxCounter},
        {"the largest frequency, just below a second", kMaxCounter - 1, kMaxCounter, 999},
        {"the largest frequency, half a second", kMaxCounter / 2 + 1, kMaxCounter, 500},
        {"the largest frequency, a second", kMaxCounter, kMaxCounter, 1000},
        {"1 Hz, 3 s", 3, 1, 3000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::CounterMilliseconds(c.counter, c.frequency),
                  static_cast<DWORD>(c.milliseconds))
            << c.what;
    }
}

TEST(CounterMilliseconds, DifferencesAcrossTheWrapAreTheTimeBetween) {
    // The deadlines subtract two readings as DWORDs: 1.5 s apart at every uptime.
    for (ULONGLONG frequency : {10000000ULL, 3000000000ULL, 14318180ULL}) {
        for (ULONGLONG seconds : {0ULL, 4294967ULL, 4294968ULL, kYear, 10 * kYear}) {
            ULONGLONG before = frequency * seconds;
            ULONGLONG after = before + frequency + frequency / 2;
            DWORD waited = platform::CounterMilliseconds(after, frequency) -
                           platform::CounterMilliseconds(before, frequency);
            EXPECT_EQ(waited, 1500u) << frequency << " Hz at " << seconds << " s";
        }
    }
}

}  // namespace
