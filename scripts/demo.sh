#!/usr/bin/env bash
# The main job: Veilcast against a stand-in slide show under Wine, with Wine's Notepad as the
# program to demonstrate. Presses the hotkey twice and opens the tray menu and the
# configuration dialog, saving a screenshot of each moment.
# Runs on the current display, or on a virtual one of its own when there is none.
#   VEILCAST_BUILD   the build folder (default build/): the programs, its Wine prefix wine-demo
#                    and the demo's working folder demo/ go there
#   VEILCAST_SHOTS   where the screenshots go (default screenshots/): 1-before.png to
#                    6-configuration-dialog.png, replaced on each run; nothing else there is
#                    touched
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEILCAST_BUILD:-$root/build}
shots=${VEILCAST_SHOTS:-$root/screenshots}
# The screenshots this script takes, and the only files it deletes in $shots.
shot_names=(1-before 2-mid-fade 3-desktop-shown 4-slide-show-back 5-tray-menu
  6-configuration-dialog)

bash "$root/scripts/install-deps.sh" --demo
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" --target Veilcast StandInShow Poke

pids=()
# Set once the demo's prefix is made: an early failure ends no wineserver, never the caller's.
prefix=
cleanup() {
  if [ -n "$prefix" ]; then WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true; fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$fdfile" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$fdfile")"
  rm -f "$fdfile"
  echo "demo: no display, using virtual display $DISPLAY"
fi
# A compositor makes the layered curtain blend as it does on Windows (ignored if one runs).
xcompmgr >/dev/null 2>&1 &
pids+=($!)
read -r width height < <(xdotool getdisplaygeometry)

source "$root/scripts/wine-env.sh"
wine_prefix "$build/wine-demo" windows
prefix=$WINEPREFIX
wineserver -p

stage="$build/demo"
rm -rf "$stage" && mkdir -p "$stage" "$shots"
for name in "${shot_names[@]}"; do rm -f "$shots/$name.png"; done
cp "$build/bin/Veilcast.exe" "$build/bin/StandInShow.exe" "$build/bin/Poke.exe" "$stage/"
cd "$stage"
poke() { wine Poke.exe "$@" >>"$stage/wine.log" 2>&1; }
shot() { import -window root "$shots/$1.png"; echo "demo: $shots/$1.png"; }

# The program the presenter will demonstrate, waiting behind the slide show.
printf 'Live demo: this is what the audience sees while the slide show is hidden.\r\n' >"$stage/demo.txt"
wine notepad.exe demo.txt >>"$stage/wine.log" 2>&1 &
poke wait Notepad
wine StandInShow.exe "PPTFrameClass|Quarterly Review - Presentation|40,40,800,600" \
  "screenClass|Quarterly Review|0,0,$width,$height" >>"$stage/wine.log" 2>&1 &
poke wait screenClass
wine Veilcast.exe >>"$stage/wine.log" 2>&1 &
poke wait Shell_TrayWnd || true
sleep 2
shot 1-before

# Win + Shift + H, typed as the keyboard would.
poke keys 0x5B 0x10 0x48
sleep 0.35
shot 2-mid-fade
sleep 1.5
shot 3-desktop-shown

poke keys 0x5B 0x10 0x48
sleep 1.5
shot 4-slide-show-back

# The tray icon's right-button press, as the shell reports it.
xdotool mousemove $((width - 200)) $((height - 120))
poke post VEILCAST 0x401 0 0x204
sleep 1
shot 5-tray-menu
poke keys 0x1B
sleep 0.5

# Configuration from the tray menu; the dialog opens centred on the pointer.
xdotool mousemove $((width / 2)) $((height / 2))
poke post VEILCAST 0x111 32771 0
poke wait '#32770' 'Configuration - Veilcast'
sleep 0.5
shot 6-configuration-dialog
poke keys 0x1B
sleep 0.5

poke post VEILCAST 0x10 0 0
sleep 1
echo "demo: screenshots are in $shots"
