#!/usr/bin/python3
"""Checks the listings that release.sh wrote against the files they describe: each winget
manifest parsed, with the fields winget requires, the identifiers, the version, the URL built
from BASE and the hash of the file in DIST; the Scoop manifest likewise.
    check-listings.py DIST VERSION BASE
"""
import hashlib
import json
import os
import sys

import yaml

IDENTIFIER = "Veilcast.Veilcast"
# What winget's 1.6.0 schemas require of each manifest.
REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                  "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                      "PackageName", "License", "ShortDescription", "ManifestType",
                      "ManifestVersion"],
}
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def load(path):
    with open(path, encoding="utf-8") as text:
        return yaml.safe_load(text)


def main(dist, version, base):
    folder = os.path.join(dist, "winget", "manifests", "v", "Veilcast", "Veilcast", version)
    installer_file = os.path.join(dist, "Veilcast-{}-installer.exe".format(version))
    zip_file = os.path.join(dist, "Veilcast-{}-win32.zip".format(version))
    names = {"version": IDENTIFIER + ".yaml", "installer": IDENTIFIER + ".installer.yaml",
             "defaultLocale": IDENTIFIER + ".locale.en-US.yaml"}
    expect(sorted(os.listdir(folder)) == sorted(names.values()), "winget: the three files")
    manifests = {kind: load(os.path.join(folder, name)) for kind, name in names.items()}
    for kind, manifest in manifests.items():
        for field in REQUIRED[kind]:
            expect(field in manifest, "winget {}: {} missing".format(kind, field))
        expect(manifest.get("PackageIdentifier") == IDENTIFIER, "winget {}: identifier".format(kind))
        expect(manifest.get("PackageVersion") == version, "winget {}: version".format(kind))
        expect(manifest.get("ManifestType") == kind, "winget {}: type".format(kind))
        expect(manifest.get("ManifestVersion") == "1.6.0", "winget {}: schema".format(kind))
    expect(manifests["version"].get("DefaultLocale") == "en-US", "winget: default locale")

    setup = manifests["installer"]
    expect(setup.get("InstallerType") == "nullsoft", "winget: installer type")
    expect(setup.get("Scope") == "user", "winget: scope")
    expect(setup.get("ProductCode") == "Veilcast", "winget: product code (installed-apps entry)")
    switches = setup.get("InstallerSwitches", {})
    expect(switches.get("Silent") == "/S", "winget: silent switch")
    expect(switches.get("InstallLocation") == "/D=<INSTALLPATH>", "winget: location switch")
    installers = setup.get("Installers", [])
    expect(len(installers) == 1, "winget: one installer")
    for entry in installers:
        expect(entry.get("Architecture") == "x86", "winget: architecture")
        expect(entry.get("InstallerUrl") == base + "/" + os.path.basename(installer_file),
               "winget: installer URL")
        expect(str(entry.get("InstallerSha256", "")).lower() == sha256(installer_file),
               "winget: installer hash")

    locale = manifests["defaultLocale"]
    expect(locale.get("Publisher") == "The Veilcast authors", "winget: publisher")
    expect(locale.get("PackageName") == "Veilcast", "winget: package name")
    expect(locale.get("License") == "MIT", "winget: licence")
    expect(locale.get("Moniker") == "veilcast", "winget: moniker")
    expect(bool(locale.get("Tags")), "winget: tags")

    with open(os.path.join(dist, "scoop", "veilcast.json"), encoding="utf-8") as text:
        scoop = json.load(text)
    for field in ["version", "description", "homepage", "license", "url", "hash", "extract_dir",
                  "shortcuts", "persist"]:
        expect(field in scoop, "scoop: {} missing".format(field))
    expect(scoop.get("version") == version, "scoop: version")
    expect(scoop.get("license") == "MIT", "scoop: licence")
    expect(scoop.get("url") == base + "/" + os.path.basename(zip_file), "scoop: URL")
    expect(scoop.get("hash") == sha256(zip_file), "scoop: hash")
    expect(scoop.get("extract_dir") == "Veilcast-{}-win32".format(version), "scoop: extract_dir")
    expect(scoop.get("shortcuts") == [["Veilcast.exe", "Veilcast"]], "scoop: shortcut")
    expect(scoop.get("persist") == "Veilcast.exe.ini", "scoop: persisted settings file")

    if failures:
        sys.exit("listings: " + "; ".join(failures))
    print("listings: winget and Scoop manifests match the release")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
