#!/usr/bin/env bash
# Runs one Windows program under Wine for CTest. Wine's output goes to a file first: its
# background processes inherit the output and would keep CTest's pipe open. Without a
# WINEPREFIX (ctest run by hand in the build folder) it runs in the build tree's test prefix,
# made as scripts/in-wine-prefix.sh makes it, and never in ~/.wine.
set -u
if [ -z "${WINEPREFIX:-}" ]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  # The build folder: the nearest folder above the current one that holds CMakeCache.txt.
  build=$PWD
  while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
  if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "wine-run.sh: no WINEPREFIX and no build folder above $PWD" >&2
    exit 1
  fi
  source "$root/scripts/wine-env.sh"
  wine_prefix "$build/wine-tests" desktop
fi
log=$(mktemp)
wine "$@" >"$log" 2>&1
rc=$?
cat "$log"
rm -f "$log"
exit $rc
