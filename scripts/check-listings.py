#!/usr/bin/python3
"""Checks the listings that release.sh wrote: each winget manifest against the rules of its
schema (1.10.0: required fields, types, patterns, lengths, enumerations, no unknown field),
then against the files it describes (identifiers, version, URLs built from BASE, hashes of the
files in DIST, each installer's scope and product code, each exit code against the installer's
own); the Scoop manifest likewise, with its install steps run on a settings file that exists and
on one that does not.
    check-listings.py DIST VERSION BASE
"""
import hashlib
import json
import os
import re
import subprocess
import shutil
import sys
import tempfile

import yaml

IDENTIFIER = "Veilcast.Veilcast"
MANIFEST_VERSION = "1.10.0"
failures = []

# The rules of winget's 1.10.0 schemas (manifest.version, .installer and .defaultLocale) for the
# fields these manifests use, as the schemas state them. A rule: a type ("string", "integer",
# "array", "object", "boolean"), and pattern, min/max length, enum, const, items, fields (of an
# object), required, max_items, unique.
NUMBER = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
NOT_IN_NAME = r"\\/:\*\?\"<>\|\x01-\x1f"
IDENTIFIER_RULE = {"type": "string", "max": 128, "pattern":
                   r"^[^\.\s" + NOT_IN_NAME + r"]{1,32}(\.[^\.\s" + NOT_IN_NAME + r"]{1,32}){1,7}$"}
VERSION_RULE = {"type": "string", "max": 128, "pattern": r"^[^" + NOT_IN_NAME + r"]+$"}
LOCALE_RULE = {"type": "string", "max": 20,
               "pattern": r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"}
MANIFEST_VERSION_RULE = {"type": "string", "pattern": "^" + NUMBER + r"(\." + NUMBER + "){2}$"}
URL_RULE = {"type": "string", "max": 2048, "pattern": r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$"}
SHA256_RULE = {"type": "string", "pattern": r"^[A-Fa-f0-9]{64}$"}
SWITCH_RULE = {"type": "string", "min": 1, "max": 512}
PRODUCT_CODE_RULE = {"type": "string", "min": 1, "max": 255}
INSTALLER_TYPES = ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa",
                   "portable", "advancedInstaller"]
RETURN_RESPONSES = ["packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse",
                    "missingDependency", "diskFull", "insufficientMemory", "invalidParameter",
                    "noNetwork", "contactSupport", "rebootRequiredToFinish",
                    "rebootRequiredForInstall", "rebootInitiated", "cancelledByUser",
                    "alreadyInstalled", "downgrade", "blockedByPolicy", "systemNotSupported",
                    "custom"]
INSTALLER_FIELDS = {
    "Architecture": {"type": "string", "enum": ["x86", "x64", "arm", "arm64", "neutral"]},
    "InstallerType": {"type": "string", "enum": INSTALLER_TYPES},
    "Scope": {"type": "string", "enum": ["user", "machine"]},
    "InstallerUrl": URL_RULE,
    "InstallerSha256": SHA256_RULE,
    "InstallModes": {"type": "array", "max_items": 3, "unique": True, "items": {
        "type": "string", "enum": ["interactive", "silent", "silentWithProgress"]}},
    "InstallerSwitches": {"type": "object", "fields": {
        name: SWITCH_RULE for name in ["Silent", "SilentWithProgress", "Interactive",
                                       "InstallLocation", "Log", "Upgrade", "Repair"]}},
    "ExpectedReturnCodes": {"type": "array", "max_items": 128, "items": {
        "type": "object", "required": ["InstallerReturnCode", "ReturnResponse"], "fields": {
            "InstallerReturnCode": {"type": "integer", "minimum": -2147483648,
                                    "maximum": 4294967295, "not": [0]},
            "ReturnResponse": {"type": "string", "enum": RETURN_RESPONSES},
            "ReturnResponseUrl": URL_RULE}}},
    "UpgradeBehavior": {"type": "string", "enum": ["install", "uninstallPrevious", "deny"]},
    "ProductCode": PRODUCT_CODE_RULE,
    "AppsAndFeaturesEntries": {"type": "array", "max_items": 128, "unique": True, "items": {
        "type": "object", "fields": {
            "DisplayName": {"type": "string", "min": 1, "max": 256},
            "Publisher": {"type": "string", "min": 1, "max": 256},
            "DisplayVersion": {"type": "string", "min": 1, "max": 128},
            "ProductCode": PRODUCT_CODE_RULE, "UpgradeCode": PRODUCT_CODE_RULE,
            "InstallerType": {"type": "string", "enum": INSTALLER_TYPES}}}},
}
TAG_RULE = {"type": "string", "min": 1, "max": 40}
SCHEMAS = {
    "version": {"type": "object", "fields": {
        "PackageIdentifier": IDENTIFIER_RULE, "PackageVersion": VERSION_RULE,
        "DefaultLocale": LOCALE_RULE, "ManifestType": {"type": "string", "const": "version"},
        "ManifestVersion": MANIFEST_VERSION_RULE},
        "required": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                     "ManifestVersion"]},
    "installer": {"type": "object", "fields": {
        "PackageIdentifier": IDENTIFIER_RULE, "PackageVersion": VERSION_RULE,
        **INSTALLER_FIELDS,
        "Installers": {"type": "array", "min_items": 1, "max_items": 1024, "items": {
            "type": "object", "fields": INSTALLER_FIELDS,
            "required": ["Architecture", "InstallerUrl", "InstallerSha256"]}},
        "ManifestType": {"type": "string", "const": "installer"},
        "ManifestVersion": MANIFEST_VERSION_RULE},
        "required": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                     "ManifestVersion"]},
    "defaultLocale": {"type": "object", "fields": {
        "PackageIdentifier": IDENTIFIER_RULE, "PackageVersion": VERSION_RULE,
        "PackageLocale": LOCALE_RULE, "Publisher": {"type": "string", "min": 2, "max": 256},
        "PublisherUrl": URL_RULE, "PackageName": {"type": "string", "min": 2, "max": 256},
        "PackageUrl": URL_RULE, "License": {"type": "string", "min": 3, "max": 512},
        "LicenseUrl": URL_RULE, "ShortDescription": {"type": "string", "min": 3, "max": 256},
        "Description": {"type": "string", "min": 3, "max": 10000}, "Moniker": TAG_RULE,
        "Tags": {"type": "array", "max_items": 16, "unique": True, "items": TAG_RULE},
        "ManifestType": {"type": "string", "const": "defaultLocale"},
        "ManifestVersion": MANIFEST_VERSION_RULE},
        "required": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                     "PackageName", "License", "ShortDescription", "ManifestType",
                     "ManifestVersion"]},
}
TYPES = {"string": str, "array": list, "object": dict, "boolean": bool}


def expect(condition, what):
    if not condition:
        failures.append(what)


def validate(value, rule, where):
    kind = rule["type"]
    if kind == "integer":
        ok = isinstance(value, int) and not isinstance(value, bool)
    else:
        ok = isinstance(value, TYPES[kind])
    if not ok:
        failures.append("{}: not a {}".format(where, kind))
        return
    if kind == "string":
        expect(len(value) >= rule.get("min", 0), "{}: shorter than {}".format(where, rule.get("min")))
        expect(len(value) <= rule.get("max", len(value)),
               "{}: longer than {}".format(where, rule.get("max")))
        if "pattern" in rule:
            expect(re.search(rule["pattern"], value), "{}: {!r} does not match".format(where, value))
    if "enum" in rule:
        expect(value in rule["enum"], "{}: {!r} is not one of its values".format(where, value))
    if "const" in rule:
        expect(value == rule["const"], "{}: must be {!r}".format(where, rule["const"]))
    if kind == "integer":
        expect(rule["minimum"] <= value <= rule["maximum"], "{}: out of range".format(where))
        expect(value not in rule.get("not", []), "{}: {} is not allowed".format(where, value))
    if kind == "array":
        expect(len(value) >= rule.get("min_items", 0), "{}: too few items".format(where))
        expect(len(value) <= rule.get("max_items", len(value)), "{}: too many items".format(where))
        if rule.get("unique"):
            seen = [json.dumps(item, sort_keys=True) for item in value]
            expect(len(set(seen)) == len(seen), "{}: items repeat".format(where))
        for index, item in enumerate(value):
            validate(item, rule["items"], "{}[{}]".format(where, index))
    if kind == "object":
        for name in rule.get("required", []):
            expect(name in value, "{}: {} missing".format(where, name))
        for name, item in value.items():
            if name not in rule["fields"]:
                failures.append("{}: {} is no field of the schema".format(where, name))
            else:
                validate(item, rule["fields"][name], where + "." + name)


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def msi_property(path, name):
    table = subprocess.run(["msiinfo", "export", path, "Property"], check=True,
                           capture_output=True, text=True).stdout
    for line in table.splitlines():
        key, _, value = line.partition("\t")
        if key == name:
            return value.strip()
    return None


# What each exit code of the per-user installer (the EXIT_ values of installer/veilcast.nsi, and
# NSIS's own 1) means to winget.
NSIS_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "installer",
                           "veilcast.nsi")
MEANINGS = {"EXIT_CANCELLED": "cancelledByUser", "EXIT_NOT_ENDED": "packageInUse",
            "EXIT_BAD_SWITCH": "invalidParameter", "EXIT_MACHINE_WIDE": "alreadyInstalled",
            "EXIT_NEWER_INSTALLED": "downgrade"}


def installer_exit_codes():
    with open(NSIS_SCRIPT, encoding="utf-8") as script:
        codes = {name: int(code) for name, code in
                 re.findall(r"^!define (EXIT_\w+) (\d+)$", script.read(), re.MULTILINE)}
    codes["EXIT_CANCELLED"] = 1
    return codes


def check_return_codes(mapped):
    """Every code winget is told of is one the installer ends with, meaning what it says; every
    code the installer ends with (other than 0) is told."""
    codes = installer_exit_codes()
    unknown = sorted(set(codes) - set(MEANINGS))
    expect(not unknown, "winget: installer exit codes without a meaning here: {}".format(unknown))
    by_number = {code: name for name, code in codes.items()}
    expect(len(by_number) == len(codes), "winget: two installer exit codes share a number")
    for number, response in mapped.items():
        name = by_number.get(number)
        expect(name is not None, "winget: exit code {} is none of the installer's".format(number))
        if name:
            expect(MEANINGS.get(name) == response,
                   "winget: exit code {} ({}) is {}, not {}".format(number, name, MEANINGS.get(name),
                                                                   response))
    for name, number in codes.items():
        expect(number in mapped, "winget: exit code {} ({}) is not listed".format(number, name))


# Scoop's install of a persisted file, in its order: the archive unpacked into $dir, pre_install
# run, then the persisted name linked from $persist_dir: a persisted file there is linked into
# $dir (what $dir had is kept as .original); else what $dir has moves to $persist_dir; else a
# folder is made in its place. pre_install's PowerShell is run for the forms it uses here
# (Test-Path, New-Item ... -ItemType File), and any other form fails the check.
PRE_INSTALL = re.compile(
    r'^if \((!?)\(Test-Path "([^"]+)"\)\) \{ New-Item "([^"]+)" -ItemType File \| Out-Null \}$')


def run_pre_install(script, variables):
    match = PRE_INSTALL.match(script)
    if not match:
        failures.append("scoop: pre_install is not a form this check runs: " + script)
        return
    negate, tested, created = match.groups()
    def path(text):
        for name, value in variables.items():
            text = text.replace("$" + name, value)
        return text.replace("\\", "/")
    if os.path.exists(path(tested)) != bool(negate):
        with open(path(created), "x"):
            pass


def check_scoop_install(scoop, dist, zip_file, persisted):
    """Unpacks the archive and installs it as Scoop would, with and without a settings file kept
    from an earlier install; the settings file must then be a file, the kept one unchanged."""
    kept = b"[Veilcast]\r\nHotkey=120\r\nHotkeyDisplayName=F9\r\n"
    for earlier in (kept, None):
        scratch = tempfile.mkdtemp(dir=dist)
        try:
            unpacked = os.path.join(scratch, "unpacked")
            shutil.unpack_archive(zip_file, unpacked)
            app = os.path.join(unpacked, scoop.get("extract_dir", ""))
            persist_dir = os.path.join(scratch, "persist")
            os.makedirs(persist_dir)
            if earlier is not None:
                with open(os.path.join(persist_dir, persisted), "wb") as out:
                    out.write(earlier)
            run_pre_install(scoop.get("pre_install", ""), {"dir": app, "persist_dir": persist_dir})
            source = os.path.join(app, persisted)
            target = os.path.join(persist_dir, persisted)
            if os.path.exists(target):
                if os.path.exists(source):
                    os.rename(source, source + ".original")
            elif os.path.exists(source):
                shutil.move(source, target)
            else:
                os.makedirs(target)
            if os.path.isfile(target):
                os.link(target, source)
            else:
                os.symlink(target, source)
            what = "kept" if earlier is not None else "new"
            expect(os.path.isfile(source) and not os.path.islink(source),
                   "scoop: after an install with a {} settings file, {} is no file".format(
                       what, persisted))
            if earlier is not None and os.path.isfile(source):
                with open(source, "rb") as data:
                    expect(data.read() == earlier, "scoop: the kept settings file changed")
        finally:
            shutil.rmtree(scratch)


def main(dist, version, base):
    base = base.rstrip("/")
    folder = os.path.join(dist, "winget", "manifests", "v", "Veilcast", "Veilcast", version)
    exe_file = os.path.join(dist, "Veilcast-{}-installer.exe".format(version))
    msi_file = os.path.join(dist, "Veilcast-{}.msi".format(version))
    zip_file = os.path.join(dist, "Veilcast-{}-win32.zip".format(version))
    names = {"version": IDENTIFIER + ".yaml", "installer": IDENTIFIER + ".installer.yaml",
             "defaultLocale": IDENTIFIER + ".locale.en-US.yaml"}
    expect(sorted(os.listdir(folder)) == sorted(names.values()), "winget: the three files")
    manifests = {}
    for kind, name in names.items():
        with open(os.path.join(folder, name), encoding="utf-8") as text:
            source = text.read()
        expect(source.startswith("# yaml-language-server: $schema=https://aka.ms/winget-manifest."
                                 + kind + "." + MANIFEST_VERSION + ".schema.json\n"),
               "winget {}: the schema line".format(kind))
        manifests[kind] = yaml.safe_load(source)
        validate(manifests[kind], SCHEMAS[kind], "winget " + kind)
    if failures:
        sys.exit("listings: " + "; ".join(failures))
    for kind, manifest in manifests.items():
        expect(manifest["PackageIdentifier"] == IDENTIFIER, "winget {}: identifier".format(kind))
        expect(manifest["PackageVersion"] == version, "winget {}: version".format(kind))
        expect(manifest["ManifestVersion"] == MANIFEST_VERSION, "winget {}: schema".format(kind))

    installers = {entry.get("Scope"): entry for entry in manifests["installer"]["Installers"]}
    expect(sorted(installers) == ["machine", "user"], "winget: one installer per scope")
    per_user = installers.get("user", {})
    expect(per_user.get("InstallerType") == "nullsoft", "winget: the per-user installer's type")
    expect(per_user.get("InstallerUrl") == base + "/" + os.path.basename(exe_file),
           "winget: the per-user installer's URL")
    expect(per_user.get("InstallerSha256", "").lower() == sha256(exe_file),
           "winget: the per-user installer's hash")
    expect(per_user.get("ProductCode") == "Veilcast", "winget: product code (HKCU entry)")
    switches = per_user.get("InstallerSwitches", {})
    expect(switches.get("Silent") == "/S", "winget: silent switch")
    expect(switches.get("InstallLocation") == "/D=<INSTALLPATH>", "winget: location switch")
    codes = {item["InstallerReturnCode"]: item["ReturnResponse"]
             for item in per_user.get("ExpectedReturnCodes", [])}
    check_return_codes(codes)
    machine = installers.get("machine", {})
    expect(machine.get("InstallerType") in ("msi", "wix"), "winget: the MSI's type")
    expect(machine.get("InstallerUrl") == base + "/" + os.path.basename(msi_file),
           "winget: the MSI's URL")
    expect(machine.get("InstallerSha256", "").lower() == sha256(msi_file), "winget: the MSI's hash")
    expect(machine.get("ProductCode") == msi_property(msi_file, "ProductCode"),
           "winget: the MSI's product code")

    locale = manifests["defaultLocale"]
    expect(locale.get("Publisher") == "The Veilcast authors", "winget: publisher")
    expect(locale.get("PackageName") == "Veilcast", "winget: package name")
    expect(locale.get("License") == (os.environ.get("VEILCAST_LICENSE") or "MIT"), "winget: licence")
    for field, variable in [("PackageUrl", "VEILCAST_PACKAGE_URL"),
                            ("LicenseUrl", "VEILCAST_LICENSE_URL")]:
        expect(locale.get(field) == (os.environ.get(variable) or None), "winget: " + field)
    expect(locale.get("Moniker") == "veilcast", "winget: moniker")

    with open(os.path.join(dist, "scoop", "veilcast.json"), encoding="utf-8") as text:
        scoop = json.load(text)
    for field in ["version", "description", "homepage", "license", "url", "hash", "extract_dir",
                  "shortcuts", "persist", "checkver", "autoupdate"]:
        expect(field in scoop, "scoop: {} missing".format(field))
    expect(scoop.get("version") == version, "scoop: version")
    expect(version not in scoop.get("homepage", version), "scoop: the homepage names the version")
    expect(scoop.get("url") == base + "/" + os.path.basename(zip_file), "scoop: URL")
    expect(scoop.get("hash") == sha256(zip_file), "scoop: hash")
    expect(scoop.get("extract_dir") == "Veilcast-{}-win32".format(version), "scoop: extract_dir")
    expect(scoop.get("shortcuts") == [["Veilcast.exe", "Veilcast"]], "scoop: shortcut")
    expect(scoop.get("persist") == "Veilcast.exe.ini", "scoop: persisted settings file")
    checkver = scoop.get("checkver", {})
    expect(re.search(checkver.get("regex", "^$"), os.path.basename(zip_file)) is not None and
           re.search(checkver.get("regex", "^$"), os.path.basename(zip_file)).group(1) == version,
           "scoop: checkver's regex finds the version in the archive's name")
    expect(version not in checkver.get("url", version), "scoop: checkver's address names the version")
    update = scoop.get("autoupdate", {})
    # The next release's addresses: this version nowhere, "$version" wherever it stood.
    for what, address, this in [("URL", update.get("url", ""), scoop.get("url")),
                                ("hashes", update.get("hash", {}).get("url", ""),
                                 base + "/SHA256SUMS"),
                                ("extract_dir", update.get("extract_dir", ""),
                                 scoop.get("extract_dir"))]:
        expect(version not in address, "scoop: autoupdate's {} {} names {}".format(what, address,
                                                                                 version))
        expect(address.replace("$version", version) == this,
               "scoop: autoupdate's {} is this release's for this version".format(what))
        expect(address.replace("$version", "99.1.2") != this,
               "scoop: autoupdate's {} stays the same for another version".format(what))
    check_scoop_install(scoop, dist, zip_file, scoop.get("persist", "Veilcast.exe.ini"))

    if failures:
        sys.exit("listings: " + "; ".join(failures))
    print("listings: winget and Scoop manifests follow their schemas and match the release")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
