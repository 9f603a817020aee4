#!/usr/bin/env bash
# Builds both programs and every test, then runs the tests under Wine on a display of their
# own. Installs what is missing first (needs root or sudo for that).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEILCAST_BUILD:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh" >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)"

# Every test runs inside one Wine virtual desktop: hiding a window is immediate there, and
# its taskbar holds the notification area.
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/scripts/in-wine-prefix.sh" "$build" \
  ctest --output-on-failure
