#!/usr/bin/env bash
# Builds both programs from a fresh build folder with the product toolchain and writes
# dist/Veilcast-<version>-win32.zip, the per-user installer dist/Veilcast-<version>-installer.exe
# and dist/SHA256SUMS. The same commit gives the same bytes
# wherever and whenever it is built: no time stamps or build paths in the programs, and the
# archive's member times come from the commit (SOURCE_DATE_EPOCH).
#   release.sh [DIST]    VEILCAST_RELEASE_BUILD names the build folder (default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)
build=${VEILCAST_RELEASE_BUILD:-$root/build-release}

bash "$root/scripts/install-deps.sh"
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
rm -rf "$build"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DVEILCAST_TESTS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" >"$build.build.log" 2>&1 || { cat "$build.build.log"; exit 1; }

version=$(sed -n 's/^#define VEILCAST_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/version.h")
name=Veilcast-$version-win32
stage=$build/stage
mkdir -p "$stage/$name"
cp "$build/bin/Veilcast.exe" "$build/bin/VeilcastBasic.exe" "$stage/$name/"
# The user's guide is the README's first part, as plain text that Notepad reads.
sed -n '/^<!-- user guide -->$/,/^<!-- end of user guide -->$/p' "$root/README.md" |
  grep -v -e "^<!--" -e "^!\[" | cat -s | sed 's/$/\r/' >"$stage/$name/README.txt"
sed 's/$/\r/' "$root/LICENSE" >"$stage/$name/LICENSE.txt"
find "$stage" -exec touch -h -d "@$epoch" {} +

zip="$dist/$name.zip"
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip --mtime="$(date -u -d "@$epoch" "+%Y-%m-%d %H:%M:%S UTC")" -- \
  "$name/Veilcast.exe" "$name/VeilcastBasic.exe" "$name/README.txt" "$name/LICENSE.txt")
# libarchive also stores each file's change time, which no command sets: fix every time field.
strip-nondeterminism -t zip --timestamp="$epoch" "$zip" >/dev/null
installer="Veilcast-$version-installer.exe"
makensis -V2 -DVERSION="$version" -DPROGRAMS="$stage/$name" -DOUTFILE="$dist/$installer" \
  "$root/installer/veilcast.nsi" >"$build.installer.log" 2>&1 || { cat "$build.installer.log"; exit 1; }
(cd "$dist" && sha256sum "$name.zip" "$installer" >SHA256SUMS)
echo "release: $zip"
echo "release: $dist/$installer"
echo "release: $dist/SHA256SUMS"
