#!/usr/bin/python3
"""Writes the package listings for a built release, from the files in DIST:
DIST/winget/manifests/v/Veilcast/Veilcast/VERSION/ (winget's manifest schema 1.10.0: both
installers, the per-user one and the machine-wide MSI) and DIST/scoop/veilcast.json. BASE is the
address the release's files are downloaded from; one of its path's folders names the version,
as VERSION or vVERSION (…/releases/download/v<version>), so that the next release's address is
this one with the version in its place.
    write-listings.py DIST VERSION BASE
    write-listings.py --check-base VERSION BASE   only checks BASE (release.sh, before it builds)
Optional environment values: VEILCAST_PACKAGE_URL (the project's home page; also Scoop's
homepage), VEILCAST_LICENSE (default MIT) and VEILCAST_LICENSE_URL.
"""
import hashlib
import json
import os
import re
import subprocess
import sys
import urllib.parse

import yaml

IDENTIFIER = "Veilcast.Veilcast"
PUBLISHER = "The Veilcast authors"
DESCRIPTION = ("Hides a running slide show behind a short black fade with one hotkey, "
               "to show a live demonstration, and brings it back.")
MANIFEST_VERSION = "1.10.0"
SCHEMA = "https://aka.ms/winget-manifest.{}." + MANIFEST_VERSION + ".schema.json"
# The per-user installer's installed-apps entry (HKCU\...\Uninstall\Veilcast), and what its
# own exit codes (the EXIT_ values of installer/veilcast.nsi) mean to winget; 1 is NSIS's own for
# a cancelled install.
PER_USER_PRODUCT_CODE = "Veilcast"
NSIS_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "installer",
                           "veilcast.nsi")
RETURN_RESPONSES = {"EXIT_NOT_ENDED": "packageInUse", "EXIT_BAD_SWITCH": "invalidParameter",
                    "EXIT_MACHINE_WIDE": "alreadyInstalled", "EXIT_NEWER_INSTALLED": "downgrade"}


def installer_exit_codes():
    """The per-user installer's exit codes, by name, as its script defines them."""
    with open(NSIS_SCRIPT, encoding="utf-8") as script:
        return {name: int(code) for name, code in
                re.findall(r"^!define (EXIT_\w+) (\d+)$", script.read(), re.MULTILINE)}


def per_user_return_codes():
    codes = installer_exit_codes()
    missing = sorted(set(RETURN_RESPONSES) - set(codes))
    if missing:
        sys.exit("listings: installer/veilcast.nsi defines no " + ", ".join(missing))
    return [(1, "cancelledByUser")] + sorted((codes[name], response)
                                             for name, response in RETURN_RESPONSES.items())


def split_base(version, base):
    """BASE without a trailing slash, and the same address with "$version" in place of the
    version; stops with what to set when BASE is no web address or names no version."""
    base = base.rstrip("/")
    address = urllib.parse.urlsplit(base)
    if address.scheme not in ("http", "https") or not address.netloc:
        sys.exit("listings: VEILCAST_RELEASE_BASE_URL={} is no web address: set it to the "
                 "http:// or https:// address the release's files are downloaded from, with "
                 "the version as one of its folders (https://example.com/veilcast/{} or "
                 "…/releases/download/v{})".format(base, version, version))
    segments = address.path.split("/")
    named = [index for index, segment in enumerate(segments)
             if segment in (version, "v" + version)]
    if not named or address.query or address.fragment:
        sys.exit("listings: VEILCAST_RELEASE_BASE_URL={} names the version {} in none of its "
                 "folders: set it to the folder of this release's files, named {} or v{} "
                 "(https://example.com/veilcast/{} or …/releases/download/v{})".format(
                     base, version, version, version, version, version))
    # The last folder that names it: the one a release's files are in.
    at = named[-1]
    listing = "/".join(segments[:at])
    template_segments = list(segments)
    template_segments[at] = segments[at].replace(version, "$version")
    def rebuilt(path):
        return urllib.parse.urlunsplit((address.scheme, address.netloc, path, "", ""))
    template = rebuilt("/".join(template_segments))
    # Named once more elsewhere, the next release's address would still hold this version.
    if version in template:
        sys.exit("listings: VEILCAST_RELEASE_BASE_URL={} names the version {} more than once: "
                 "set it to an address that names it in one folder only".format(base, version))
    return base, template, rebuilt(listing)


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest().upper()


def msi_property(path, name):
    """A value of the MSI's Property table, as msiexec writes it into the installed-apps entry."""
    table = subprocess.run(["msiinfo", "export", path, "Property"], check=True,
                           capture_output=True, text=True).stdout
    for line in table.splitlines():
        key, _, value = line.partition("\t")
        if key == name:
            return value.strip()
    sys.exit("listings: {} has no {}".format(path, name))


def yaml_document(kind, fields):
    return ("# yaml-language-server: $schema=" + SCHEMA.format(kind) + "\n" +
            yaml.safe_dump(fields, sort_keys=False, allow_unicode=True, width=4096))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main(dist, version, base):
    base, template, listing = split_base(version, base)
    installer = "Veilcast-{}-installer.exe".format(version)
    msi = "Veilcast-{}.msi".format(version)
    archive = "Veilcast-{}-win32.zip".format(version)
    msi_path = os.path.join(dist, msi)
    folder = os.path.join(dist, "winget", "manifests", "v", "Veilcast", "Veilcast", version)
    common = {"PackageIdentifier": IDENTIFIER, "PackageVersion": version}
    write(os.path.join(folder, IDENTIFIER + ".yaml"), yaml_document("version", {
        **common, "DefaultLocale": "en-US", "ManifestType": "version",
        "ManifestVersion": MANIFEST_VERSION}))
    # (A list apiece: a shared one would be written as a YAML alias.)
    modes = ["interactive", "silent", "silentWithProgress"]
    per_user = {
        "Architecture": "x86",
        "InstallerType": "nullsoft",
        "Scope": "user",
        "InstallerUrl": base + "/" + installer,
        "InstallerSha256": sha256(os.path.join(dist, installer)),
        "InstallModes": list(modes),
        "InstallerSwitches": {"Silent": "/S", "SilentWithProgress": "/S",
                              "InstallLocation": "/D=<INSTALLPATH>"},
        "ExpectedReturnCodes": [{"InstallerReturnCode": code, "ReturnResponse": response}
                                for code, response in per_user_return_codes()],
        "UpgradeBehavior": "install",
        "ProductCode": PER_USER_PRODUCT_CODE,
    }
    # The MSI's product code is its installed-apps entry's name; msiexec's own exit codes are
    # winget's to know.
    machine = {
        "Architecture": "x86",
        "InstallerType": "wix",
        "Scope": "machine",
        "InstallerUrl": base + "/" + msi,
        "InstallerSha256": sha256(msi_path),
        "InstallModes": list(modes),
        "UpgradeBehavior": "install",
        "ProductCode": msi_property(msi_path, "ProductCode"),
        "AppsAndFeaturesEntries": [{"UpgradeCode": msi_property(msi_path, "UpgradeCode")}],
    }
    write(os.path.join(folder, IDENTIFIER + ".installer.yaml"), yaml_document("installer", {
        **common, "Installers": [per_user, machine], "ManifestType": "installer",
        "ManifestVersion": MANIFEST_VERSION}))
    package_url = os.environ.get("VEILCAST_PACKAGE_URL", "")
    license_name = os.environ.get("VEILCAST_LICENSE", "") or "MIT"
    license_url = os.environ.get("VEILCAST_LICENSE_URL", "")
    locale = {**common, "PackageLocale": "en-US", "Publisher": PUBLISHER, "PackageName": "Veilcast"}
    if package_url:
        locale["PackageUrl"] = package_url
    locale["License"] = license_name
    if license_url:
        locale["LicenseUrl"] = license_url
    locale.update({"ShortDescription": DESCRIPTION, "Moniker": "veilcast",
                   "Tags": ["presentation", "slide-show", "hotkey", "demo", "tray"],
                   "ManifestType": "defaultLocale", "ManifestVersion": MANIFEST_VERSION})
    write(os.path.join(folder, IDENTIFIER + ".locale.en-US.yaml"),
          yaml_document("defaultLocale", locale))

    # The folder above the release's lists the releases (checkver); autoupdate finds the next
    # release's files by its version in this one's place.
    extract = "Veilcast-{}-win32".format(version)
    scoop = {
        "version": version,
        "description": DESCRIPTION,
        "homepage": package_url or listing,
        "license": license_name,
        "url": base + "/" + archive,
        "hash": sha256(os.path.join(dist, archive)).lower(),
        "extract_dir": extract,
        # Scoop makes a folder of a persisted file that does not exist yet, and a folder in its
        # place is a settings file that can never be written: an empty one is the defaults.
        "pre_install": ("if (!(Test-Path \"$persist_dir\\Veilcast.exe.ini\")) "
                        "{ New-Item \"$dir\\Veilcast.exe.ini\" -ItemType File | Out-Null }"),
        "shortcuts": [["Veilcast.exe", "Veilcast"]],
        "persist": "Veilcast.exe.ini",
        "checkver": {"url": listing + "/", "regex": r"Veilcast-([\d.]+)-win32\.zip"},
        "autoupdate": {
            "url": template + "/Veilcast-$version-win32.zip",
            "extract_dir": "Veilcast-$version-win32",
            "hash": {"url": template + "/SHA256SUMS"},
        },
    }
    if version in scoop["homepage"]:
        sys.exit("listings: the homepage {} names the version {}: set VEILCAST_PACKAGE_URL to "
                 "the project's home page".format(scoop["homepage"], version))
    write(os.path.join(dist, "scoop", "veilcast.json"), json.dumps(scoop, indent=4) + "\n")
    print("release: " + folder)
    print("release: " + os.path.join(dist, "scoop", "veilcast.json"))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--check-base":
        split_base(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4:
        main(*sys.argv[1:])
    else:
        sys.exit(__doc__)
