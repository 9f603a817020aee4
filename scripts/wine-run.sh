#!/usr/bin/env bash
# Runs one Windows program under Wine for CTest. Wine's output goes to a file first: its
# background processes inherit the output and would keep CTest's pipe open.
set -u
log=$(mktemp)
wine "$@" >"$log" 2>&1
rc=$?
cat "$log"
rm -f "$log"
exit $rc
