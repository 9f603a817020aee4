#!/usr/bin/env bash
# Prints measured figures for Veilcast: the time of a switch over repeated presses, and the CPU
# time and memory it uses while idle. Same set-up as the tests: Wine's virtual desktop on Xvfb.
#   bench.sh [CYCLES] [REF]
# With REF (a commit, a tag, a branch), the Veilcast of that commit is built too and measured in
# the same run, its presses alternating with this tree's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEILCAST_BUILD:-$root/build}
cycles=${1:-10}
ref=${2:-}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)" --target switch_benchmark
against=()
if [ -n "$ref" ]; then
  source=$build.bench-source
  rm -rf "$source" && mkdir -p "$source"
  git -C "$root" archive "$ref" | tar -x -C "$source"
  cmake -S "$source" -B "$build.bench" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-i686.cmake" \
    -DVEILCAST_TESTS=OFF >/dev/null
  cmake --build "$build.bench" -j"$(nproc)" --target Veilcast >/dev/null
  against=("Z:${build//\//\\}.bench\\bin\\")
fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/scripts/in-wine-prefix.sh" "$build" \
  "$root/scripts/wine-run.sh" bin/switch_benchmark.exe "$cycles" "${against[@]}"
