// Prints how long Veilcast's switches take, and what it costs while idle. Not a test: it asserts
// nothing and is run by scripts/bench.sh.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
    int cycles = argc > 1 ? std::atoi(argv[1]) : 10;
    std::wstring folder = NewScratchFolder();
    Process standIn = Start(
        BinFolder() + L"StandInShow.exe",
        L"\"PPTFrameClass|Deck|0,0,800,600\" \"screenClass|Deck - Slide Show|100,80,640,480\"");
    HWND slide = WaitForWindow(L"screenClass", standIn);
    Process veilcast = Start(CopyProgram(L"Veilcast.exe", folder));
    HWND main = WaitForMainWindow(veilcast);
    if (!slide || !main) {
        std::printf("could not start the programs\n");
        Kill(veilcast);
        Kill(standIn);
        return 1;
    }
    WaitUntil([] { return HotkeyIsHeld(MOD_WIN | MOD_SHIFT, 'H'); });

    std::vector<DWORD> hides, shows;
    for (int i = 0; i < cycles; ++i) {
        for (bool hiding : {true, false}) {
            DWORD start = GetTickCount();
            PostMessageW(main, WM_HOTKEY, 0, MAKELPARAM(MOD_WIN | MOD_SHIFT, 'H'));
            // Over when the slide show has switched and the curtain is hidden again.
            WaitUntil([&] {
                return (IsWindowVisible(slide) != FALSE) != hiding && !IsWindowVisible(main) &&
                       GetTickCount() - start > 100;
            });
            (hiding ? hides : shows).push_back(GetTickCount() - start);
        }
    }
    Report("hide (posted to curtain gone)", hides);
    Report("show (posted to curtain gone)", shows);

    double cpuBefore = CpuMilliseconds(veilcast.handle);
    Sleep(10000);
    double idleCpu = CpuMilliseconds(veilcast.handle) - cpuBefore;
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(veilcast.handle, &memory, sizeof(memory));
    std::printf("idle for 10 s: %.1f ms of CPU; working set %zu KiB, peak %zu KiB\n", idleCpu,
                memory.WorkingSetSize / 1024, memory.PeakWorkingSetSize / 1024);

    PostMessageW(main, WM_CLOSE, 0, 0);
    WaitForExit(veilcast);
    Kill(standIn);
    return 0;
}
