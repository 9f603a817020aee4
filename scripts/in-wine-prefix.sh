#!/usr/bin/env bash
# Runs COMMAND in BUILD with the build tree's Wine prefix for tests (one virtual desktop), keeping
# one wineserver up for the whole run; expects a display.
#   in-wine-prefix.sh BUILD COMMAND [ARGUMENT...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
source "$root/scripts/wine-env.sh"
wine_prefix "$build/wine-tests" desktop
wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
cd "$build" && "$@"
