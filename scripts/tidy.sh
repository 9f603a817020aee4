#!/usr/bin/env bash
# clang-tidy on every product source, as the MinGW build compiles it (.clang-tidy holds the
# checks). Fails on any finding.
#   tidy.sh [BUILD]   a build folder to configure for its compile_commands.json
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tidy}
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DVEILCAST_TESTS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cd "$root"
mapfile -t sources < <(git ls-files 'app/*.cpp' 'platform/*.cpp' 'switching/*.cpp' 'tray/*.cpp' \
  'settings/*.cpp' 'basic/*.cpp' 'setup/*.cpp')
# Findings go to standard output; the counts of silenced system-header warnings to the log.
clang-tidy -p "$build" --extra-arg=--target=i686-w64-mingw32 --quiet "${sources[@]}" \
  2>"$build.tidy.log" || { cat "$build.tidy.log"; exit 1; }
echo "tidy: ${#sources[@]} product sources, no findings"
