#!/usr/bin/env bash
# Builds both programs from a fresh build folder with the product toolchain and writes
# dist/Veilcast-<version>-win32.zip, the per-user installer dist/Veilcast-<version>-installer.exe,
# the machine-wide dist/Veilcast-<version>.msi and dist/SHA256SUMS. The same commit gives the same bytes
# wherever and whenever it is built: no time stamps or build paths in the programs, and the
# archive's member times come from the commit (SOURCE_DATE_EPOCH, else the commit's time, else
# the newest file time in the tree).
#   release.sh [DIST]    VEILCAST_RELEASE_BUILD names the build folder (default build-release)
# With VEILCAST_SIGN_PKCS12 (and VEILCAST_SIGN_PASSWORD, VEILCAST_SIGN_TIMESTAMP_URL: see
# scripts/sign.sh) both programs, the installers' helper DLL, the uninstaller and both
# installers are signed; without it
# nothing is, and every file is what it was before signing existed.
# With VEILCAST_RELEASE_BASE_URL (the address the release's files are downloaded from, one of
# whose folders is named <version> or v<version>) it also writes the winget manifests under
# DIST/winget and the Scoop manifest under DIST/scoop.
# A release that fails writes nothing into DIST: the files go there once all of them are made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)
build=$(realpath -m "${VEILCAST_RELEASE_BUILD:-$root/build-release}")

bash "$root/scripts/install-deps.sh"
# The version is project()'s in CMakeLists.txt, which the build also takes it from.
version=$(sed -n 's/^project(Veilcast VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "release: no version in project() of CMakeLists.txt" >&2; exit 1; }
# A base address the listings cannot be written from stops the release before anything is built.
if [ -n "${VEILCAST_RELEASE_BASE_URL:-}" ]; then
  /usr/bin/python3 "$root/scripts/write-listings.py" --check-base "$version" \
    "$VEILCAST_RELEASE_BASE_URL"
fi
signing=${VEILCAST_SIGN_PKCS12:+yes}
# A certificate that cannot sign code stops the release before anything is built or signed.
if [ -n "$signing" ]; then bash "$root/scripts/sign.sh" --check; fi

# The release's time: the commit's; without git history (a source archive) the newest file
# time in the tree, which an archive of the commit keeps.
epoch=${SOURCE_DATE_EPOCH:-}
# (Only the tree's own history: a source archive unpacked inside another repository has none.)
if [ -z "$epoch" ] && command -v git >/dev/null &&
  [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$root" && pwd -P)" ]; then
  epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)
fi
if [ -z "$epoch" ]; then
  epoch=$(find "$root" \( -path "$root/.git" -o -path "$root/build*" -o -path "$root/dist" \
    -o -path "$root/screenshots" -o -path "$build" -o -path "$build.*" -o -path "$dist" \) \
    -prune -o -type f -printf '%T@\n' | sort -n | tail -n 1 | cut -d. -f1)
fi
if [ -z "$epoch" ]; then
  echo "release: no git history and no files to take the release's time from;" \
    "set SOURCE_DATE_EPOCH (seconds since 1970)" >&2
  exit 1
fi
rm -rf "$build"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DVEILCAST_TESTS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" >"$build.build.log" 2>&1 || { cat "$build.build.log"; exit 1; }

built=$(sed -n 's/^#define VEILCAST_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/version.h")
[ "$built" = "$version" ] || { echo "release: built $built, not $version" >&2; exit 1; }
name=Veilcast-$version-win32
stage=$build/stage
mkdir -p "$stage/$name"
cp "$build/bin/Veilcast.exe" "$build/bin/VeilcastBasic.exe" "$stage/$name/"
# The installers' own steps, in both installers and in neither program's folder.
setup_dll=$stage/VeilcastSetup.dll
cp "$build/bin/VeilcastSetup.dll" "$setup_dll"
# The time stamps of the MSI and of the signatures, the uninstaller's included.
export SOURCE_DATE_EPOCH=$epoch
if [ -n "$signing" ]; then
  bash "$root/scripts/sign.sh" "$stage/$name/Veilcast.exe" "$stage/$name/VeilcastBasic.exe" \
    "$setup_dll"
fi
# The user's guide is the README's first part, as plain text that Notepad reads, with this
# release's version where the README says <version>.
sed -n '/^<!-- user guide -->$/,/^<!-- end of user guide -->$/p' "$root/README.md" |
  grep -v -e "^<!--" -e "^!\[" -e '^```' | sed "s/<version>/$version/g" | cat -s |
  sed 's/$/\r/' >"$stage/$name/README.txt"
sed 's/$/\r/' "$root/LICENSE" >"$stage/$name/LICENSE.txt"
find "$stage" -exec touch -h -d "@$epoch" {} +

# Everything is made in the build folder's made/ and moved into DIST at the end.
made=$build/made
mkdir -p "$made"
zip="$made/$name.zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip --mtime="$(date -u -d "@$epoch" "+%Y-%m-%d %H:%M:%S UTC")" -- \
  "$name/Veilcast.exe" "$name/VeilcastBasic.exe" "$name/README.txt" "$name/LICENSE.txt")
# libarchive also stores each file's change time, which no command sets: fix every time field.
strip-nondeterminism -t zip --timestamp="$epoch" "$zip" >/dev/null
installer="Veilcast-$version-installer.exe"
sign_uninstaller=()
if [ -n "$signing" ]; then sign_uninstaller=(-DSIGN_SCRIPT="$root/scripts/sign.sh"); fi
makensis -V2 -DVERSION="$version" -DPROGRAMS="$stage/$name" -DOUTFILE="$made/$installer" \
  -DSETUP_DLL="$setup_dll" \
  "${sign_uninstaller[@]}" "$root/installer/veilcast.nsi" >"$build.installer.log" 2>&1 ||
  { cat "$build.installer.log"; exit 1; }
msi="Veilcast-$version.msi"
bash "$root/scripts/build-msi.sh" "$stage/$name" "$setup_dll" "$version" "$made/$msi"
if [ -n "$signing" ]; then bash "$root/scripts/sign.sh" "$made/$installer" "$made/$msi"; fi
(cd "$made" && sha256sum "$name.zip" "$installer" "$msi" >SHA256SUMS)
if [ -n "${VEILCAST_RELEASE_BASE_URL:-}" ]; then
  /usr/bin/python3 "$root/scripts/write-listings.py" "$made" "$version" \
    "$VEILCAST_RELEASE_BASE_URL" >/dev/null
fi
# Only now into DIST, in place of an earlier release's files of the same names.
rm -rf "$dist/$name.zip" "$dist/$installer" "$dist/$msi" "$dist/SHA256SUMS" \
  "$dist/winget/manifests/v/Veilcast/Veilcast/$version" "$dist/scoop/veilcast.json"
(cd "$made" && find . -type f) | while read -r file; do
  mkdir -p "$(dirname "$dist/$file")"
  mv "$made/$file" "$dist/$file"
done
zip=$dist/$name.zip
if [ -n "${VEILCAST_RELEASE_BASE_URL:-}" ]; then
  echo "release: $dist/winget/manifests/v/Veilcast/Veilcast/$version"
  echo "release: $dist/scoop/veilcast.json"
fi
if [ -n "$signing" ]; then
  echo "release: signed (Veilcast.exe, VeilcastBasic.exe, VeilcastSetup.dll, the uninstaller and both installers)"
else
  echo "release: unsigned (VEILCAST_SIGN_PKCS12 is not set)"
fi
echo "release: $zip"
echo "release: $dist/$installer"
echo "release: $dist/$msi"
echo "release: $dist/SHA256SUMS"
