# Sourced by the scripts: a Wine prefix of the build tree's own, made once.
#   wine_prefix DIR desktop   windows inside one virtual desktop (tests: fast hide/show, a tray)
#   wine_prefix DIR windows   separate X windows (screenshots: real alpha under a compositor)
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes the display language from the locale: the tests read English texts whatever the
# machine's locale is (scripts/languages.sh sets each language it tests).
export LC_ALL=C.UTF-8

wine_prefix() {
  local dir=$1 mode=$2
  export WINEPREFIX=$dir
  [ -f "$dir/.veilcast-ready" ] && return 0
  rm -rf "$dir"
  # Output to a file: Wine's background processes would hold a pipe open.
  wineboot -i >"$dir.log" 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$dir.log" 2>&1
  if [ "$mode" = desktop ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >>"$dir.log" 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >>"$dir.log" 2>&1
  else
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$dir.log" 2>&1
  fi
  wineserver -w
  touch "$dir/.veilcast-ready"
}
