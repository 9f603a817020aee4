#!/usr/bin/env bash
# Builds the release twice, from two copies of the tree in different folders at different
# times, and fails naming the first file whose bytes differ. Leaves the first release in
# OUT/dist and its unpacked folder in OUT/unpacked for the tests.
#   check-reproducible.sh OUT
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
rm -rf "$out" && mkdir -p "$out/copy"
export SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
# The second copy holds the work tree as it is, committed or not, but no build output.
(cd "$root" && git ls-files -co --exclude-standard -z |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$out/copy"

start=$(date +%s)
VEILCAST_RELEASE_BUILD="$out/build-a" bash "$root/scripts/release.sh" "$out/dist" >/dev/null
sleep 1
VEILCAST_RELEASE_BUILD="$out/build-b" bash "$out/copy/scripts/release.sh" "$out/dist-b" >/dev/null

zip=$(cd "$out/dist" && ls Veilcast-*-win32.zip)
installer=$(cd "$out/dist" && ls Veilcast-*-installer.exe)
msi=$(cd "$out/dist" && ls Veilcast-*.msi)
for file in build-a/bin/Veilcast.exe build-a/bin/VeilcastBasic.exe build-a/bin/VeilcastSetup.dll \
  "dist/$zip" "dist/$installer" "dist/$msi" dist/SHA256SUMS; do
  twin=${file/build-a/build-b}
  twin=${twin/dist\//dist-b/}
  cmp -s "$out/$file" "$out/$twin" || { echo "not reproducible: $file differs from $twin" >&2; exit 1; }
done
unzip -q "$out/dist/$zip" -d "$out/unpacked"
# The guide names this release's files: the README's <version> is filled in.
version=${zip#Veilcast-}
version=${version%-win32.zip}
guide=$out/unpacked/Veilcast-$version-win32/README.txt
grep -q "Veilcast-$version-installer.exe" "$guide" && ! grep -q "<version>" "$guide" ||
  { echo "not filled in: the version in $guide" >&2; exit 1; }
echo "reproducible: two builds of $zip, $installer and $msi are byte-identical ($(( $(date +%s) - start )) s)"
