// Prints how long Veilcast's switches take, and what it costs while idle. Not a test: it asserts
// nothing and is run by scripts/bench.sh.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using namespace e2e;

namespace {

double Milliseconds(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return value.QuadPart / 10000.0;
}

double CpuMilliseconds(HANDLE process) {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    return Milliseconds(kernel) + Milliseconds(user);
}

void Report(const char* what, std::vector<DWORD> samples) {
    std::sort(samples.begin(), samples.end());
    std::printf("%-28s n=%zu  min %lu ms  median %lu ms  max %lu ms  (nominal 960 ms)\n", what,
                samples.size(), samples.front(), samples[samples.size() / 2], samples.back());
}

// Starts the Veilcast.exe of folder `from` from a scratch folder beside the stand-in deck, times
// `cycles` hides and shows, and leaves it running for the caller; null when it did not start.
HWND MeasureSwitches(const std::wstring& from, HWND slide, int cycles, Process* veilcast,
                     std::vector<DWORD>* hides, std::vector<DWORD>* shows) {
    *veilcast = Start(CopyProgram(L"Veilcast.exe", NewScratchFolder(), from));
    HWND main = WaitForMainWindow(*veilcast);
    if (!main) return nullptr;
    WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); });
    for (int i = 0; i < cycles; ++i) {
        for (bool hiding : {true, false}) {
            DWORD start = GetTickCount();
            PostMessageW(main, WM_HOTKEY, 0, MAKELPARAM(MOD_WIN | MOD_SHIFT, 'H'));
            // Over when the slide show has switched and the curtain is hidden again.
            WaitUntil([&] {
                return (IsWindowVisible(slide) != FALSE) != hiding && !IsWindowVisible(main) &&
                       GetTickCount() - start > 100;
            });
            (hiding ? hides : shows)->push_back(GetTickCount() - start);
        }
    }
    return main;
}

void EndProgram(HWND main, Process& veilcast) {
    PostMessageW(main, WM_CLOSE, 0, 0);
    WaitForExit(veilcast);
}

}  // namespace

// Arguments: the number of hide-and-show cycles (10), and the folder (ending in a backslash) of
// an earlier build of Veilcast to measure in the same run, in rounds that alternate with this.
int main(int argc, char** argv) {
    int cycles = argc > 1 ? std::atoi(argv[1]) : 10;
    std::wstring earlier;
    if (argc > 2) earlier.assign(argv[2], argv[2] + std::strlen(argv[2]));
    Process standIn = Start(
        BinFolder() + L"StandInShow.exe",
        L"\"PPTFrameClass|Deck|0,0,800,600\" \"screenClass|Deck - Slide Show|100,80,640,480\"");
    HWND slide = WaitForWindow(L"screenClass", standIn);
    if (!slide) {
        std::printf("could not start the stand-in\n");
        Kill(standIn);
        return 1;
    }

    std::vector<DWORD> hides, shows, earlierHides, earlierShows;
    const int rounds = earlier.empty() ? 1 : 2;
    Process veilcast;
    HWND main = nullptr;
    for (int round = 0; round < rounds; ++round) {
        if (!earlier.empty()) {
            Process before;
            HWND beforeMain =
                MeasureSwitches(earlier, slide, cycles, &before, &earlierHides, &earlierShows);
            if (beforeMain) EndProgram(beforeMain, before);
            Kill(before);
        }
        main = MeasureSwitches(BinFolder(), slide, cycles, &veilcast, &hides, &shows);
        if (!main) {
            std::printf("could not start Veilcast\n");
            Kill(veilcast);
            Kill(standIn);
            return 1;
        }
        if (round + 1 < rounds) EndProgram(main, veilcast);
    }
    Report("hide (posted to curtain gone)", hides);
    Report("show (posted to curtain gone)", shows);
    if (!earlier.empty()) {
        Report("earlier build: hide", earlierHides);
        Report("earlier build: show", earlierShows);
    }

    double cpuBefore = CpuMilliseconds(veilcast.handle);
    Sleep(10000);
    double idleCpu = CpuMilliseconds(veilcast.handle) - cpuBefore;
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(veilcast.handle, &memory, sizeof(memory));
    std::printf("idle for 10 s: %.1f ms of CPU; working set %zu KiB, peak %zu KiB\n", idleCpu,
                memory.WorkingSetSize / 1024, memory.PeakWorkingSetSize / 1024);

    EndProgram(main, veilcast);
    Kill(standIn);
    return 0;
}
