#!/usr/bin/env bash
# Runs COMMAND in BUILD with the build tree's Wine prefix for tests (one virtual desktop), keeping
# one wineserver up for the whole run; expects a display. With --fresh, in PREFIX instead, made
# anew: for tests whose installs no other test may see.
#   in-wine-prefix.sh [--fresh PREFIX] BUILD COMMAND [ARGUMENT...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=
if [ "${1:-}" = --fresh ]; then
  prefix=$2
  shift 2
fi
build=$(cd "$1" && pwd)
shift
source "$root/scripts/wine-env.sh"
if [ -n "$prefix" ]; then
  # Its own wineserver first: one left from an earlier run would hold the old prefix's files.
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
  rm -rf "$prefix"
  wine_prefix "$prefix" desktop
else
  wine_prefix "$build/wine-tests" desktop
fi
# The trap names the prefix made here: it ends that wineserver, never the caller's.
trap "WINEPREFIX='$WINEPREFIX' wineserver -k >/dev/null 2>&1" EXIT
WINEPREFIX=$WINEPREFIX wineserver -p
cd "$build" && "$@"
