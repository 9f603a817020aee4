#!/usr/bin/env bash
# Both programs under each display language: the e2e program's DisplayLanguage cases once per
# locale, each in a Wine prefix of its own started with that LANG (Wine takes the display
# language from LANG when its wineserver starts, and only for a locale the C library has: they
# are compiled into BUILD/locales). Screenshots of the tray menus, the dialog and its warning go
# into BUILD/test-output/languages as PNG files.
#   [VEILCAST_LOCALES="de_DE sv_SE"] languages.sh BUILD E2E_TESTS_EXE   (on a display of its own)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
tests=$(realpath "$2")
source "$root/scripts/wine-env.sh"
# The ten languages (and a country that shares one), then languages Veilcast has no texts for;
# VEILCAST_LOCALES runs only those it names.
locales=${VEILCAST_LOCALES:-"de_DE de_AT fr_FR es_ES it_IT pt_BR nl_NL pl_PL ru_RU zh_CN ko_KR en_US sv_SE ja_JP pt_PT zh_TW zh_HK"}
export LOCPATH=$build/locales
mkdir -p "$LOCPATH"
for locale in $locales; do
  [ -d "$LOCPATH/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" ||
    { echo "languages.sh: cannot compile the locale $locale" >&2; exit 1; }
done
out=$build/test-output/languages
rm -rf "$out" && mkdir -p "$out"
# One prefix made once, copied for each language: its own wineserver then starts with that LANG.
base=$build/wine-languages/base
mkdir -p "$build/wine-languages"
LANG=C.UTF-8 wine_prefix "$base" desktop
[ -f "$base/.veilcast-ready" ] || { echo "languages.sh: no Wine prefix in $base" >&2; exit 1; }
failed=()
for locale in $locales; do
  prefix=$build/wine-languages/$locale
  rm -rf "$prefix" && cp -a "$base" "$prefix" || { failed+=("$locale"); continue; }
  (
    export WINEPREFIX=$prefix LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 VEILCAST_LOCALE=$locale
    export VEILCAST_SCREENSHOTS="Z:${out//\//\\}"
    trap "wineserver -k >/dev/null 2>&1" EXIT
    wineserver -p
    echo "== $locale"
    cd "$build" && bash "$root/scripts/wine-run.sh" "$tests" --gtest_filter='DisplayLanguage*'
  ) || failed+=("$locale")
  rm -rf "$prefix"
done
for bmp in "$out"/*.bmp; do
  [ -e "$bmp" ] && /usr/bin/python3 "$root/scripts/bmp-to-png.py" "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
done
echo "languages.sh: screenshots in $out"
[ ${#failed[@]} -eq 0 ] || { echo "languages.sh: failed under ${failed[*]}" >&2; exit 1; }
