#!/usr/bin/python3
"""Writes the package listings for a built release, from the files in DIST:
DIST/winget/manifests/v/Veilcast/Veilcast/VERSION/ (winget's manifest schema 1.6.0) and
DIST/scoop/veilcast.json. BASE is the address the release's files are downloaded from.
    write-listings.py DIST VERSION BASE
"""
import hashlib
import json
import os
import sys

IDENTIFIER = "Veilcast.Veilcast"
PUBLISHER = "The Veilcast authors"
DESCRIPTION = ("Hides a running slide show behind a short black fade with one hotkey, "
               "to show a live demonstration, and brings it back.")
# The installed-apps entry the installer writes (HKCU\...\Uninstall\Veilcast).
PRODUCT_CODE = "Veilcast"
SCHEMA = "https://aka.ms/winget-manifest.{}.1.6.0.schema.json"


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest().upper()


def quoted(text):
    # JSON strings are valid YAML scalars, and nothing in them is read as YAML syntax.
    return json.dumps(text, ensure_ascii=False)


def yaml_document(kind, fields):
    lines = ["# yaml-language-server: $schema=" + SCHEMA.format(kind)]
    for key, value in fields:
        if isinstance(value, list) and value and isinstance(value[0], dict):
            lines.append(key + ":")
            for item in value:
                prefix = "- "
                for item_key, item_value in item.items():
                    lines.append(prefix + item_key + ": " + quoted(item_value))
                    prefix = "  "
        elif isinstance(value, list):
            lines.append(key + ":")
            lines.extend("- " + quoted(item) for item in value)
        elif isinstance(value, dict):
            lines.append(key + ":")
            lines.extend("  " + k + ": " + quoted(v) for k, v in value.items())
        else:
            lines.append(key + ": " + quoted(value))
    return "\n".join(lines) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main(dist, version, base):
    base = base.rstrip("/")
    installer = "Veilcast-{}-installer.exe".format(version)
    archive = "Veilcast-{}-win32.zip".format(version)
    folder = os.path.join(dist, "winget", "manifests", "v", "Veilcast", "Veilcast", version)
    common = [("PackageIdentifier", IDENTIFIER), ("PackageVersion", version)]
    write(os.path.join(folder, IDENTIFIER + ".yaml"), yaml_document("version", common + [
        ("DefaultLocale", "en-US"), ("ManifestType", "version"), ("ManifestVersion", "1.6.0")]))
    write(os.path.join(folder, IDENTIFIER + ".installer.yaml"), yaml_document("installer", common + [
        ("InstallerType", "nullsoft"),
        ("Scope", "user"),
        ("InstallModes", ["interactive", "silent", "silentWithProgress"]),
        ("InstallerSwitches", {"Silent": "/S", "SilentWithProgress": "/S",
                               "InstallLocation": "/D=<INSTALLPATH>"}),
        ("UpgradeBehavior", "install"),
        ("ProductCode", PRODUCT_CODE),
        ("Installers", [{"Architecture": "x86",
                         "InstallerUrl": base + "/" + installer,
                         "InstallerSha256": sha256(os.path.join(dist, installer))}]),
        ("ManifestType", "installer"),
        ("ManifestVersion", "1.6.0")]))
    write(os.path.join(folder, IDENTIFIER + ".locale.en-US.yaml"),
          yaml_document("defaultLocale", common + [
              ("PackageLocale", "en-US"),
              ("Publisher", PUBLISHER),
              ("PackageName", "Veilcast"),
              ("License", "MIT"),
              ("ShortDescription", DESCRIPTION),
              ("Moniker", "veilcast"),
              ("Tags", ["presentation", "slide-show", "hotkey", "demo", "tray"]),
              ("ManifestType", "defaultLocale"),
              ("ManifestVersion", "1.6.0")]))

    extract = "Veilcast-{}-win32".format(version)
    scoop = {
        "version": version,
        "description": DESCRIPTION,
        "homepage": os.environ.get("VEILCAST_HOMEPAGE", base),
        "license": "MIT",
        "url": base + "/" + archive,
        "hash": sha256(os.path.join(dist, archive)).lower(),
        "extract_dir": extract,
        # Scoop makes a folder of a persisted file that does not exist yet, and a folder in its
        # place is a settings file that can never be written: an empty one is the defaults.
        "pre_install": ("if (!(Test-Path \"$persist_dir\\Veilcast.exe.ini\")) "
                        "{ New-Item \"$dir\\Veilcast.exe.ini\" -ItemType File | Out-Null }"),
        "shortcuts": [["Veilcast.exe", "Veilcast"]],
        "persist": "Veilcast.exe.ini",
    }
    write(os.path.join(dist, "scoop", "veilcast.json"), json.dumps(scoop, indent=4) + "\n")
    print("release: " + folder)
    print("release: " + os.path.join(dist, "scoop", "veilcast.json"))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
