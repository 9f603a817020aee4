#!/usr/bin/env bash
# The signed release, with a throwaway self-signed code-signing certificate: built twice from
# two folders and compared byte for byte, every signature verified (and a changed byte refused),
# the password nowhere in the output, the listings checked against the files; a certificate
# that is not for code signing refused, a PKCS#12 file without a password used; and the
# unsigned release, built with the signing code taken out of a tree without git history,
# compared with REPRODUCIBLE's (the unsigned release check-reproducible.sh made). Leaves the signed programs unpacked in
# OUT/unpacked and the installer in OUT/dist for the tests under Wine.
#   check-signing.sh OUT REPRODUCIBLE
#   check-signing.sh --uninstaller OUT FILE   verifies the uninstaller a signed install left
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
verify() {  # verify CERT FILE
  osslsigncode verify -CAfile "$1" -in "$2" >"$2.verify.log" 2>&1 ||
    { cat "$2.verify.log"; echo "signing: $2 does not verify" >&2; exit 1; }
  rm -f "$2.verify.log"
}
if [ "$1" = --uninstaller ]; then
  verify "$2/key/cert.pem" "$3"
  echo "signing: the uninstaller that the signed installer wrote verifies"
  exit 0
fi
out=$1
reproducible=$2
start=$(date +%s)
rm -rf "$out" && mkdir -p "$out/key" "$out/copy" "$out/unsigned"
export SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
tree() {  # the work tree as it is, committed or not, but no build output
  (cd "$root" && git ls-files -co --exclude-standard -z |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
}
# The folders release.sh and tidy.sh build in are no part of the tree, nor of its copies.
for made in build-release/bin build-release.build.log build-tidy/bin build-tidy.tidy.log; do
  git -C "$root" check-ignore -q "$made" || { echo "signing: $made is not ignored" >&2; exit 1; }
done

password=$(openssl rand -hex 16)
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$out/key/key.pem" -out "$out/key/cert.pem" \
  -days 30 -subj "/CN=Veilcast test signing" -addext "extendedKeyUsage=codeSigning" \
  -addext "keyUsage=digitalSignature" >/dev/null 2>&1
openssl pkcs12 -export -inkey "$out/key/key.pem" -in "$out/key/cert.pem" \
  -out "$out/key/signing.p12" -passout "pass:$password"

# Two signed builds, from the tree and from a copy of it, with the two forms of a base address:
# a folder named after the version, and a release host's v<version> (given with a slash after).
tree "$out/copy"
export VEILCAST_SIGN_PKCS12=$out/key/signing.p12 VEILCAST_SIGN_PASSWORD=$password
version=$(sed -n 's/^project(Veilcast VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
base=https://downloads.example.org/veilcast/$version
base_b=https://github.com/veilcast/veilcast/releases/download/v$version
VEILCAST_RELEASE_BASE_URL=$base VEILCAST_RELEASE_BUILD="$out/build-a" \
  bash "$root/scripts/release.sh" "$out/dist" >"$out/release-a.log" 2>&1 ||
  { cat "$out/release-a.log"; exit 1; }
VEILCAST_RELEASE_BASE_URL=$base_b/ VEILCAST_RELEASE_BUILD="$out/build-b" \
  bash "$out/copy/scripts/release.sh" "$out/dist-b" >"$out/release-b.log" 2>&1 ||
  { cat "$out/release-b.log"; exit 1; }
unset VEILCAST_SIGN_PKCS12 VEILCAST_SIGN_PASSWORD
grep -q "^release: signed" "$out/release-a.log" || { echo "signing: release.sh did not say it signed" >&2; exit 1; }
# The listings name their base addresses; every other file is the same.
diff -r -x winget -x scoop "$out/dist" "$out/dist-b" >/dev/null ||
  { echo "signing: two signed builds differ" >&2; exit 1; }
/usr/bin/python3 "$root/scripts/check-listings.py" "$out/dist-b" "$version" "$base_b/"
grep -qF '"url": "https://github.com/veilcast/veilcast/releases/download/v$version/Veilcast-$version-win32.zip"' \
  "$out/dist-b/scoop/veilcast.json" || { echo "signing: autoupdate is not v\$version's" >&2; exit 1; }
if grep -rqF "$password" "$out/dist" "$out"/release-*.log "$out"/build-a*.log "$out/build-a"; then
  echo "signing: the password was written out" >&2
  exit 1
fi

zip=$(cd "$out/dist" && ls Veilcast-*-win32.zip)
installer=$(cd "$out/dist" && ls Veilcast-*-installer.exe)
unzip -q "$out/dist/$zip" -d "$out/unpacked"
programs=$out/unpacked/Veilcast-$version-win32
for file in "$programs/Veilcast.exe" "$programs/VeilcastBasic.exe" "$out/dist/$installer" \
  "$out/dist/Veilcast-$version.msi" "$out/build-a/stage/VeilcastSetup.dll"; do
  verify "$out/key/cert.pem" "$file"
done
cp "$programs/Veilcast.exe" "$out/changed.exe"
printf '\x5a' | dd of="$out/changed.exe" bs=1 seek=4096 conv=notrunc status=none
if osslsigncode verify -CAfile "$out/key/cert.pem" -in "$out/changed.exe" >/dev/null 2>&1; then
  echo "signing: a changed byte still verifies" >&2
  exit 1
fi
/usr/bin/python3 "$root/scripts/check-listings.py" "$out/dist" "$version" "$base"
# Each break of a schema's rule, in a copy of the listings, fails the check.
manifests=winget/manifests/v/Veilcast/Veilcast/$version
while IFS='|' read -r file edit; do
  rm -rf "$out/broken" && mkdir -p "$out/broken"
  cp -r "$out/dist/winget" "$out/dist/scoop" "$out/broken/"
  cp "$out/dist"/Veilcast-* "$out/dist/SHA256SUMS" "$out/broken/"
  sed -i "$edit" "$out/broken/$file"
  if /usr/bin/python3 "$root/scripts/check-listings.py" "$out/broken" "$version" "$base" \
    >"$out/broken.log" 2>&1; then
    echo "signing: check-listings.py passed $file broken by $edit" >&2
    exit 1
  fi
done <<EOF
$manifests/Veilcast.Veilcast.yaml|s/^ManifestVersion: 1.10.0$/ManifestVersion: 1.10/
$manifests/Veilcast.Veilcast.installer.yaml|s/ReturnResponse: packageInUse/ReturnResponse: inUse/
$manifests/Veilcast.Veilcast.installer.yaml|/InstallerSha256/d
$manifests/Veilcast.Veilcast.installer.yaml|s/InstallerReturnCode: 1$/InstallerReturnCode: '1'/
$manifests/Veilcast.Veilcast.installer.yaml|s/Scope: machine/Scope: system/
$manifests/Veilcast.Veilcast.installer.yaml|s/UpgradeBehavior: install/UpgradeBehavior: replace/
$manifests/Veilcast.Veilcast.locale.en-US.yaml|s/^Moniker: .*/Moniker: veilcast\nHomepage: x/
$manifests/Veilcast.Veilcast.locale.en-US.yaml|s/^ShortDescription: .*/ShortDescription: ab/
$manifests/Veilcast.Veilcast.locale.en-US.yaml|s/^License: .*/License: M/
$manifests/Veilcast.Veilcast.installer.yaml|/InstallerReturnCode: 4$/{n;s/ReturnResponse: .*/ReturnResponse: packageInUse/}
$manifests/Veilcast.Veilcast.installer.yaml|/InstallerReturnCode: 5$/,+1d
$manifests/Veilcast.Veilcast.installer.yaml|s/InstallerReturnCode: 3$/InstallerReturnCode: 7/
scoop/veilcast.json|s|"homepage": "[^"]*"|"homepage": "$base"|
scoop/veilcast.json|s|/\$version/Veilcast-\$version-win32.zip|/$version/Veilcast-\$version-win32.zip|
scoop/veilcast.json|s|/\$version/SHA256SUMS|/$version/SHA256SUMS|
scoop/veilcast.json|s|"url": "\([^"]*\)/",|"url": "$base/",|
scoop/veilcast.json|s/if (!(Test-Path/if ((Test-Path/
scoop/veilcast.json|s/-ItemType File/-ItemType Directory/
EOF
echo "signing: the listings follow their schemas; each of nineteen breaks is caught"

# A base address that is no web address or names no version stops release.sh before it
# builds, saying what to set; a release that fails later (its homepage would name the version)
# leaves DIST as empty as the first.
for failing in "downloads.example.org/veilcast/$version|no web address" \
  "https://downloads.example.org/veilcast|names the version $version in none of its folders" \
  "https://downloads.example.org/veilcast/$version/v$version|more than once" \
  "https://downloads.example.org/veilcast/$version|VEILCAST_PACKAGE_URL to the project's home page"; do
  given=${failing%%|*}
  rm -rf "$out/dist-failed" "$out/build-failed"
  package_url=
  case $failing in *VEILCAST_PACKAGE_URL*) package_url=https://example.org/veilcast-$version ;; esac
  if VEILCAST_RELEASE_BASE_URL=$given VEILCAST_PACKAGE_URL=$package_url \
    VEILCAST_RELEASE_BUILD="$out/build-failed" bash "$root/scripts/release.sh" "$out/dist-failed" \
    >"$out/release-failed.log" 2>&1; then
    echo "signing: release.sh took the base address $given" >&2
    exit 1
  fi
  grep -qF "${failing#*|}" "$out/release-failed.log" || { cat "$out/release-failed.log"; exit 1; }
  [ -z "$(ls -A "$out/dist-failed")" ] ||
    { ls -R "$out/dist-failed"; echo "signing: a failed release wrote into DIST" >&2; exit 1; }
done
echo "signing: four failing releases wrote nothing into DIST"

# A certificate only for server authentication signs nothing: sign.sh fails and leaves the
# files as they were, and release.sh stops before it builds.
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$out/key/server-key.pem" \
  -out "$out/key/server-cert.pem" -days 30 -subj "/CN=Veilcast test server" \
  -addext "extendedKeyUsage=serverAuth" >/dev/null 2>&1
openssl pkcs12 -export -inkey "$out/key/server-key.pem" -in "$out/key/server-cert.pem" \
  -out "$out/key/server.p12" -passout "pass:$password"
mkdir -p "$out/refused"
cp "$out/build-a/bin/Veilcast.exe" "$out/build-a/bin/VeilcastBasic.exe" "$out/refused/"
if VEILCAST_SIGN_PKCS12=$out/key/server.p12 VEILCAST_SIGN_PASSWORD=$password bash "$root/scripts/sign.sh" \
  "$out/refused/Veilcast.exe" "$out/refused/VeilcastBasic.exe" 2>"$out/refused.log"; then
  echo "signing: a server-only certificate signed" >&2
  exit 1
fi
grep -q "not for code signing" "$out/refused.log" || { cat "$out/refused.log"; exit 1; }
for program in Veilcast.exe VeilcastBasic.exe; do
  cmp -s "$out/refused/$program" "$out/build-a/bin/$program" ||
    { echo "signing: the server-only certificate changed $program" >&2; exit 1; }
done
[ "$(ls "$out/refused")" = "$(printf 'Veilcast.exe\nVeilcastBasic.exe')" ] ||
  { ls "$out/refused"; echo "signing: the refused signing left files behind" >&2; exit 1; }
if VEILCAST_SIGN_PKCS12=$out/key/server.p12 VEILCAST_SIGN_PASSWORD=$password \
  VEILCAST_RELEASE_BUILD="$out/build-refused" bash "$root/scripts/release.sh" "$out/dist-refused" \
  >"$out/release-refused.log" 2>&1; then
  echo "signing: release.sh went on with a server-only certificate" >&2
  exit 1
fi
grep -q "not for code signing" "$out/release-refused.log" || { cat "$out/release-refused.log"; exit 1; }
[ -z "$(ls -A "$out/dist-refused")" ] && [ ! -e "$out/build-refused" ] ||
  { echo "signing: release.sh built or wrote with a server-only certificate" >&2; exit 1; }

# A PKCS#12 file without a password (none given, or an empty one): exported with an empty
# password, and with neither encryption nor integrity password.
openssl pkcs12 -export -inkey "$out/key/key.pem" -in "$out/key/cert.pem" \
  -out "$out/key/empty.p12" -passout pass:
openssl pkcs12 -export -inkey "$out/key/key.pem" -in "$out/key/cert.pem" \
  -out "$out/key/open.p12" -keypbe NONE -certpbe NONE -nomac -passout pass:
for case in "empty.p12 unset" "empty.p12 empty" "open.p12 unset"; do
  read -r p12 given <<<"$case"
  signed=$out/refused/${p12%.p12}-$given.exe
  cp "$out/build-a/bin/Veilcast.exe" "$signed"
  if [ "$given" = unset ]; then
    VEILCAST_SIGN_PKCS12=$out/key/$p12 bash "$root/scripts/sign.sh" "$signed"
  else
    VEILCAST_SIGN_PKCS12=$out/key/$p12 VEILCAST_SIGN_PASSWORD= bash "$root/scripts/sign.sh" "$signed"
  fi
  verify "$out/key/cert.pem" "$signed"
done
if grep -qF "$password" "$out/refused.log" "$out/release-refused.log"; then
  echo "signing: the password was written out" >&2
  exit 1
fi

# Unsigned, from a tree without the signing code: the same bytes as the reproducible release.
# The tree is also what a source archive gives: no git history, no SOURCE_DATE_EPOCH, the
# newest file of the commit's time and others older, so release.sh takes the newest.
tree "$out/unsigned"
rm "$out/unsigned/scripts/sign.sh" "$out/unsigned/scripts/write-listings.py"
sed -i '/^!ifdef SIGN_SCRIPT$/,/^!endif$/d' "$out/unsigned/installer/veilcast.nsi"
find "$out/unsigned" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
find "$out/unsigned" -name '*.md' -exec touch -h -d "@$((SOURCE_DATE_EPOCH - 86400))" {} +
(unset SOURCE_DATE_EPOCH && GIT_CEILING_DIRECTORIES=$out VEILCAST_RELEASE_BUILD="$out/build-unsigned" \
  bash "$out/unsigned/scripts/release.sh" "$out/dist-unsigned") >"$out/release-unsigned.log" 2>&1 ||
  { cat "$out/release-unsigned.log"; exit 1; }
cmp -s "$out/dist-unsigned/SHA256SUMS" "$reproducible/dist/SHA256SUMS" || {
  echo "signing: the unsigned release, built from a source archive without the signing code," \
    "is not the reproducible release" >&2
  exit 1
}
echo "signing: two signed builds are byte-identical and verify; unsigned unchanged ($(( $(date +%s) - start )) s)"
