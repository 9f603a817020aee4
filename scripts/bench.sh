#!/usr/bin/env bash
# Prints measured figures for Veilcast: the time of a switch over repeated presses, and the CPU
# time and memory it uses while idle. Same set-up as the tests: Wine's virtual desktop on Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEILCAST_BUILD:-$root/build}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)" --target switch_benchmark
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/scripts/in-wine-prefix.sh" "$build" \
  "$root/scripts/wine-run.sh" bin/switch_benchmark.exe "${1:-10}"
