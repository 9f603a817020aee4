#!/usr/bin/env bash
# Runs CTest in BUILD with a Wine prefix of its own; expects a display.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
source "$root/scripts/wine-env.sh"
wine_prefix "$build/wine-tests" desktop
wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
cd "$build" && ctest --output-on-failure
