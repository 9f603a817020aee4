// Prints how long Veilcast's switches take, what it costs while idle, what a press that finds
// nothing costs among many windows, and how fast queued presses drain (beside an earlier build
// when VEILCAST_BEFORE names its folder). Not a test: it asserts nothing and is run by
// scripts/bench.sh.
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

double NowMs() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// What one listing of the top-level windows costs: each window's class read once, as the
// press's own pass reads it.
BOOL CALLBACK ReadClassProc(HWND window, LPARAM count) {
    wchar_t className[50];
    GetClassNameW(window, className, 50);
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

double ListingPassMs() {
    int listed = 0;
    double start = NowMs();
    EnumWindows(ReadClassProc, reinterpret_cast<LPARAM>(&listed));
    return NowMs() - start;
}

// Starts the program from a scratch folder, posts `presses` hotkeys and then WM_CLOSE, and
// returns the time until it has ended; negative when it could not be started.
double QueuedPressesMs(const std::wstring& from, int presses) {
    Process veilcast = Start(CopyProgram(L"Veilcast.exe", NewScratchFolder(), from));
    HWND main = WaitForMainWindow(veilcast);
    if (!main) {
        Kill(veilcast);
        return -1;
    }
    double start = NowMs();
    for (int i = 0; i < presses; ++i) {
        PostMessageW(main, WM_HOTKEY, 0, MAKELPARAM(MOD_WIN | MOD_SHIFT, 'H'));
    }
    PostMessageW(main, WM_CLOSE, 0, 0);
    WaitForExit(veilcast, 120000);
    return NowMs() - start;
}

struct Build {
    const char* name;
    std::wstring folder;
};

// Presses that find no slide show among 2,000 windows of another program, beside one listing
// pass of the same windows: each press costs its presses-and-exit time less an exit alone. The
// pass is timed again beside each build's runs, and the medians over the rounds are the figure.
void PressAmongManyWindows(const std::vector<Build>& builds) {
    const int windows = 2000, presses = 20, rounds = 5;
    Process crowd =
        Start(BinFolder() + L"StandInShow.exe",
              L"\"CrowdWindow|Other|0,0,10,10|hidden,copies=" + std::to_wstring(windows) + L"\"");
    if (!WaitUntil(
            [&] {
                return ProcessWindows(crowd.id, L"CrowdWindow").size() ==
                       static_cast<size_t>(windows);
            },
            60000)) {
        std::printf("could not open %d windows\n", windows);
        Kill(crowd);
        return;
    }
    // Measured here: the first pass after the windows are made is several times faster than
    // any later one, once a program has started beside them. One unrecorded run of each build
    // first, so that every recorded pass and press meets the same desktop.
    for (const Build& build : builds) QueuedPressesMs(build.folder, presses);
    std::vector<std::vector<double>> ratios(builds.size()), pressMs(builds.size());
    std::vector<double> passMs;
    for (int round = 0; round < rounds; ++round) {
        std::printf("among %d other windows, round %d:", windows, round + 1);
        for (size_t b = 0; b < builds.size(); ++b) {
            std::vector<double> passes;
            for (int i = 0; i < 10; ++i) passes.push_back(ListingPassMs());
            double pass = Median(passes);
            double exitOnly = QueuedPressesMs(builds[b].folder, 0);
            double withPresses = QueuedPressesMs(builds[b].folder, presses);
            double perPress = (withPresses - exitOnly) / presses;
            std::printf("  %s: one listing pass %.1f ms, a press %.1f ms (%.2f x)", builds[b].name,
                        pass, perPress, perPress / pass);
            passMs.push_back(pass);
            pressMs[b].push_back(perPress);
            ratios[b].push_back(perPress / pass);
        }
        std::printf("\n");
    }
    std::printf(
        "[ FIGURE   ] a press that finds nothing among %d other windows, medians of %d "
        "rounds: one listing pass %.1f ms;",
        windows, rounds, Median(passMs));
    for (size_t b = 0; b < builds.size(); ++b) {
        std::printf(" %s: a press %.1f ms, %.2f x the pass;", builds[b].name, Median(pressMs[b]),
                    Median(ratios[b]));
    }
    std::printf("\n");
    Kill(crowd);
}

// The figure of a flood: 2,000 queued presses without a slide show, then an exit, each build
// in turn on the same desktop.
void QueuedPressesWithoutASlideShow(const std::vector<Build>& builds) {
    const int presses = 2000, rounds = 3;
    Process standIn =
        Start(BinFolder() + L"StandInShow.exe", L"\"PPTFrameClass|Deck|0,0,800,600\"");
    WaitForWindow(L"PPTFrameClass", standIn);
    std::vector<std::vector<double>> times(builds.size());
    for (int round = 0; round < rounds; ++round) {
        std::printf("%d queued presses without a slide show, then an exit, round %d:", presses,
                    round + 1);
        for (size_t b = 0; b < builds.size(); ++b) {
            times[b].push_back(QueuedPressesMs(builds[b].folder, presses));
            std::printf("  %s %.0f ms", builds[b].name, times[b].back());
        }
        std::printf("\n");
    }
    std::printf("[ FIGURE   ] %d queued presses without a slide show, medians of %d rounds:",
                presses, rounds);
    for (size_t b = 0; b < builds.size(); ++b) {
        std::printf(" %s %.0f ms;", builds[b].name, Median(times[b]));
    }
    std::printf("\n");
    Kill(standIn);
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

// Argument: the number of hide-and-show cycles (10). VEILCAST_BEFORE names the folder of an
// earlier build, measured beside this one: its switches in rounds that alternate with this
// build's, and its presses.
int main(int argc, char** argv) {
    int cycles = argc > 1 ? std::atoi(argv[1]) : 10;
    std::wstring before = EnvironmentValue(L"VEILCAST_BEFORE");
    Process standIn = Start(
        BinFolder() + L"StandInShow.exe",
        L"\"PPTFrameClass|Deck|0,0,800,600\" \"screenClass|Deck - Slide Show|100,80,640,480\"");
    HWND slide = WaitForWindow(L"screenClass", standIn);
    if (!slide) {
        std::printf("could not start the stand-in\n");
        Kill(standIn);
        return 1;
    }

    std::vector<DWORD> hides, shows, beforeHides, beforeShows;
    const int rounds = before.empty() ? 1 : 2;
    Process veilcast;
    HWND main = nullptr;
    for (int round = 0; round < rounds; ++round) {
        if (!before.empty()) {
            Process earlier;
            HWND earlierMain =
                MeasureSwitches(before, slide, cycles, &earlier, &beforeHides, &beforeShows);
            if (earlierMain) EndProgram(earlierMain, earlier);
            Kill(earlier);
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
    if (!before.empty()) {
        Report("before: hide", beforeHides);
        Report("before: show", beforeShows);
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

    std::vector<Build> builds = {{"this build", BinFolder()}};
    if (!before.empty()) builds.insert(builds.begin(), Build{"before", before});
    PressAmongManyWindows(builds);
    QueuedPressesWithoutASlideShow(builds);
    return 0;
}
