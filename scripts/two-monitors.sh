#!/usr/bin/env bash
# Runs COMMAND in BUILD on two monitors, as a presenter's laptop with a projector: an X server
# of its own (Xorg with the dummy driver: Xvfb cannot give two heads) whose output DUMMY0 is the
# laptop, 1024 x 768 and primary, and DUMMY1 the projector, 1280 x 720 on its right; the modes
# are named "laptop" and "projector" for the tests that rearrange them with xrandr. Wine runs in
# a prefix of the build tree's own as separate X windows (a virtual desktop always reports one
# monitor). Xorg may need root; prints how long COMMAND took.
#   two-monitors.sh BUILD COMMAND [ARGUMENT...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift
work=$build/two-monitors
mkdir -p "$work/conf.d"

cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
# No Screen line here: with one, Xorg keeps a single head.
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 192000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4096 2048
  EndSubSection
EndSection
CONF

# Xorg picks a free display and writes its number to the file (other X servers may be running).
rm -f "$work/display"
Xorg -noreset -nolisten tcp -displayfd 3 -config "$work/xorg.conf" -configdir "$work/conf.d" \
  -logfile "$work/xorg.log" 3>"$work/display" >"$work/xorg.out" 2>&1 &
xorg=$!
# The prefix is set once the display is there: until then the trap ends no wineserver, and
# never the one of a prefix the caller had.
prefix=
cleanup() {
  [ -n "$prefix" ] && WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
  kill "$xorg" 2>/dev/null
  wait "$xorg" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xorg" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || {
  echo "two-monitors: Xorg did not start (as root it does)" >&2
  cat "$work/xorg.out" >&2
  exit 1
}
export DISPLAY=:$(head -n1 "$work/display")

xrandr --newmode laptop 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync &&
  xrandr --newmode projector 74.50 1280 1344 1472 1664 720 723 728 748 -hsync +vsync &&
  xrandr --addmode DUMMY0 laptop && xrandr --addmode DUMMY1 projector &&
  xrandr --output DUMMY0 --mode laptop --pos 0x0 --primary \
    --output DUMMY1 --mode projector --pos 1024x0 ||
  { echo "two-monitors: xrandr could not set up the monitors" >&2; exit 1; }
# A full query makes the server probe its outputs again; until then it reports the projector's
# output as it was at start (disconnected) to clients that read the current state, as Wine does.
xrandr --query >/dev/null

source "$root/scripts/wine-env.sh"
wine_prefix "$build/wine-monitors" windows
prefix=$WINEPREFIX
wineserver -p
start=$(date +%s)
(cd "$build" && "$@")
rc=$?
echo "[ FIGURE   ] two-monitor run: $(($(date +%s) - start)) s"
exit $rc
