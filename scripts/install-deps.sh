#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine: the MinGW-w64 cross
# compiler, 32-bit Wine, Xvfb, CMake and googletest's sources; clang, clang-tidy and
# clang-format for the second build and the checks; what the release takes to be
# reproducible and signed (the MSI by wixl and msitools), and what checks its listings; npm, which fetches the PDF viewer the
# tests open; Xorg's dummy driver, xrandr and the 32-bit RandR and Xinerama libraries that let
# Wine see two monitors (scripts/two-monitors.sh); the locales and a font for Chinese and Korean
# that the display-language tests take (scripts/languages.sh). Safe to run again.
set -euo pipefail

need=()
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686)
command -v i686-w64-mingw32-windres  >/dev/null || need+=(binutils-mingw-w64-i686)
command -v wine                       >/dev/null || need+=(wine)
[ -e /usr/lib/wine/wine ] || [ -e /usr/lib/i386-linux-gnu/wine ] || need+=(wine32:i386)
command -v Xvfb                       >/dev/null || need+=(xvfb)
command -v xvfb-run                   >/dev/null || need+=(xvfb)
command -v xauth                      >/dev/null || need+=(xauth)  # xvfb-run needs it
command -v cmake                      >/dev/null || need+=(cmake)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
command -v clang                      >/dev/null || need+=(clang)
command -v ld.lld                     >/dev/null || need+=(lld)
command -v clang-tidy                 >/dev/null || need+=(clang-tidy)
command -v clang-format               >/dev/null || need+=(clang-format)
command -v strip-nondeterminism       >/dev/null || need+=(strip-nondeterminism)
command -v unzip                      >/dev/null || need+=(unzip)
command -v makensis                   >/dev/null || need+=(nsis)
command -v npm                        >/dev/null || need+=(npm)  # fetches the tests' PDF viewer
command -v osslsigncode               >/dev/null || need+=(osslsigncode)
command -v wixl                       >/dev/null || need+=(wixl)       # the machine-wide MSI
command -v msibuild                   >/dev/null || need+=(msitools)   # its finishing touches
command -v faketime                   >/dev/null || need+=(faketime)   # its time stamps
command -v openssl                    >/dev/null || need+=(openssl)
/usr/bin/python3 -c "import yaml" 2>/dev/null  || need+=(python3-yaml)
# Display languages (scripts/languages.sh): the locales' sources, which localedef compiles, and
# a font with Chinese and Korean glyphs for the screenshots.
[ -d /usr/share/i18n/locales ]        || need+=(locales)
[ -e /usr/share/fonts/truetype/wqy/wqy-microhei.ttc ] || need+=(fonts-wqy-microhei)
# Two monitors: without the i386 libraries 32-bit Wine silently reports one monitor.
command -v Xorg                       >/dev/null || need+=(xserver-xorg-core)
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || need+=(xserver-xorg-video-dummy)
command -v xrandr                     >/dev/null || need+=(x11-xserver-utils)
[ -e /usr/lib/i386-linux-gnu/libXrandr.so.2 ]    || need+=(libxrandr2:i386)
[ -e /usr/lib/i386-linux-gnu/libXinerama.so.1 ]  || need+=(libxinerama1:i386)
[ "${1:-}" = "--demo" ] && {
  command -v xcompmgr >/dev/null || need+=(xcompmgr)
  command -v import   >/dev/null || need+=(imagemagick)
  command -v xdotool  >/dev/null || need+=(xdotool)
}
[ ${#need[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo for: ${need[*]}" >&2; exit 1; }
  sudo=sudo
fi
echo "install-deps: installing ${need[*]}"
export DEBIAN_FRONTEND=noninteractive
case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in
  *" i386 "*) ;;
  *) $sudo dpkg --add-architecture i386 ;;
esac
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
