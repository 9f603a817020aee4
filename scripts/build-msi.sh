#!/usr/bin/env bash
# Builds the machine-wide MSI (installer/veilcast.wxs) with Debian's wixl and msitools, the same
# bytes for the same inputs: its time stamps are SOURCE_DATE_EPOCH's, and its product and
# product code comes from the version and its package code from its bytes. release.sh builds the release's; the tests build MSIs of
# other version numbers from the same programs, to upgrade from and to.
#   build-msi.sh PROGRAMS SETUP_DLL VERSION OUT.msi
# PROGRAMS holds Veilcast.exe, VeilcastBasic.exe, README.txt and LICENSE.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=$1 dll=$2 version=$3 out=$4
: "${SOURCE_DATE_EPOCH:?build-msi.sh: SOURCE_DATE_EPOCH is not set}"
case $version in
  *[!0-9.]* | "" | .* | *. | *..*) echo "build-msi.sh: $version is no version number" >&2; exit 1 ;;
esac

# One version, one product code: the UpgradeCode's namespace and the version.
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$root/installer/veilcast.wxs")
product_code=$(/usr/bin/python3 -c 'import sys, uuid
print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$upgrade_code" "$version")

# wixl reads files only by relative paths: everything it packs, in one folder.
work=$(mktemp -d "${out%.msi}.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/programs"
cp "$programs/Veilcast.exe" "$programs/VeilcastBasic.exe" "$programs/README.txt" \
  "$programs/LICENSE.txt" "$work/programs/"
cp "$dll" "$work/VeilcastSetup.dll"
cp "$root/app/icon/veilcast.ico" "$root/installer/veilcast.wxs" "$work/"
find "$work" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
# wixl stamps the package with the time it runs and a random revision code: both are set here.
(cd "$work" && TZ=UTC faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
  wixl -a x86 -D Version="$version" -D ProductCode="$product_code" -D Programs=programs \
  -D SetupDll=VeilcastSetup.dll -D Icon=veilcast.ico -o package.msi veilcast.wxs) \
  >"$work/wixl.log" 2>&1 || { cat "$work/wixl.log" >&2; exit 1; }
# What wixl cannot write: component conditions, secure properties, and the old package's removal before the new
# files (RemoveExistingProducts just after InstallValidate) rather than after InstallFinalize.
msi=$work/package.msi
# A removal takes every component, whatever the choice (Wine's msiexec leaves a component whose
# condition is false at the removal).
for choice in 'VeilcastBasic:BASIC="1"' 'MenuShortcuts:STARTMENU="1"' \
  'MenuShortcutBasic:(BASIC="1" AND STARTMENU="1")' 'StartupShortcut:STARTWITHWINDOWS="1"'; do
  msibuild "$msi" -q "UPDATE Component SET Condition='${choice#*:} OR REMOVE~=\"ALL\"' WHERE Component='${choice%%:*}'"
done
# The all-users Startup folder's component is permanent (wixl drops Permanent="yes"), so that
# no removal takes the folder.
msibuild "$msi" -q "UPDATE Component SET Attributes=16 WHERE Component='StartupFolder'"
msibuild "$msi" -q "UPDATE Property SET Value='WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;STARTWITHWINDOWS;BASIC;STARTMENU;HOTKEY;INSTALLFOLDER' WHERE Property='SecureCustomProperties'"
msibuild "$msi" -q "UPDATE InstallExecuteSequence SET Sequence=1401 WHERE Action='RemoveExistingProducts'"
# The package code: a name-based UUID of the package's bytes with a zero code in its place, so
# that the same inputs give the same package and code, and any other package another code.
summary=("Veilcast $version (all users)" "The Veilcast authors" "Intel;1033")
msibuild "$msi" -s "${summary[@]}" "{00000000-0000-0000-0000-000000000000}"
package_code=$(/usr/bin/python3 -c 'import hashlib, sys, uuid
with open(sys.argv[2], "rb") as package:
    digest = hashlib.sha256(package.read()).hexdigest()
print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), digest)).upper())' "$upgrade_code" "$msi")
msibuild "$msi" -s "${summary[@]}" "{$package_code}"
mv -f "$msi" "$out"
