#!/usr/bin/env bash
# Prints measured figures for Veilcast: the time of a switch over repeated presses, the CPU
# time and memory it uses while idle, the cost of a press that finds nothing among 2,000
# windows beside one listing pass, and how fast queued presses drain. Same set-up as the tests:
# Wine's virtual desktop on Xvfb.
#   bench.sh [CYCLES]
# The switch and press figures are measured beside an earlier commit's program, built in a
# scratch folder: VEILCAST_BEFORE_COMMIT (by default the last commit before this release's
# switch and press changes); an empty value leaves it out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEILCAST_BUILD:-$root/build}
before_commit=${VEILCAST_BEFORE_COMMIT-e2fc25c}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)" --target switch_benchmark

before_bin=
if [ -n "$before_commit" ]; then
  before=$build.before
  rm -rf "$before" && mkdir -p "$before/source"
  git -C "$root" archive "$before_commit" | tar -x -C "$before/source"
  cmake -S "$before/source" -B "$before/build" -DVEILCAST_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$before/source/cmake/mingw-i686.cmake" >/dev/null
  cmake --build "$before/build" -j"$(nproc)" --target Veilcast >/dev/null
  before_bin="Z:${before//\//\\}\\build\\bin\\"
fi
VEILCAST_BEFORE=$before_bin xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$root/scripts/in-wine-prefix.sh" "$build" \
  "$root/scripts/wine-run.sh" bin/switch_benchmark.exe "${1:-10}"
