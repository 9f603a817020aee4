#!/usr/bin/env python3
"""Checks that each program imports only functions its declared Windows has.

The declared Windows is the PE header's operating-system version. MinGW-w64's headers declare
a function only from the WINVER / _WIN32_WINNT that has it: every imported function of a
system DLL is compiled against them with both set to the program's version, and one the
headers leave undeclared there is an import that version lacks. The few functions they declare
for every version are listed with the version that brought them (Microsoft's documentation).
    check_imports.py COMPILER PROGRAM...    (COMPILER: MinGW-w64's g++)
"""
import os
import re
import struct
import subprocess
import sys
import tempfile

# Declared by the headers whatever the version; (major, minor) of the first Windows with them.
UNGUARDED = {
    "AddVectoredExceptionHandler": (5, 1),
    "RemoveVectoredExceptionHandler": (5, 1),
    "GetModuleHandleExA": (5, 1),
    "GetModuleHandleExW": (5, 1),
    "AttachConsole": (5, 1),
    "GetSystemTimes": (5, 1),
    "SetDllDirectoryA": (5, 1),
    "SetDllDirectoryW": (5, 1),
    "InitializeSListHead": (5, 1),
    "IsWow64Process": (5, 1),
    "GetNativeSystemInfo": (5, 1),
    "CheckRemoteDebuggerPresent": (5, 1),
    "GetProcessId": (5, 1),
    "GetLogicalProcessorInformation": (5, 1),
    "GetSystemWow64DirectoryW": (5, 1),
    "TzSpecificLocalTimeToSystemTime": (5, 1),
    "CreateActCtxW": (5, 1),
    "ActivateActCtx": (5, 1),
    "GetLayeredWindowAttributes": (5, 1),
    "PrintWindow": (5, 1),
    "RegisterRawInputDevices": (5, 1),
    "AddVectoredContinueHandler": (6, 0),
    "RemoveVectoredContinueHandler": (6, 0),
    "GetThreadId": (6, 0),
    "GetCurrentProcessorNumber": (6, 0),
    "ShutdownBlockReasonCreate": (6, 0),
    "CreateRemoteThreadEx": (6, 1),
    "GetSystemTimePreciseAsFileTime": (6, 2),
    "SetDefaultDllDirectories": (6, 2),
    "AddDllDirectory": (6, 2),
    "WaitOnAddress": (6, 2),
    "GetOverlappedResultEx": (6, 2),
}

# The headers that declare each system DLL's functions.
HEADERS = {
    "KERNEL32.DLL": ["windows.h"],
    "USER32.DLL": ["windows.h"],
    "GDI32.DLL": ["windows.h"],
    "ADVAPI32.DLL": ["windows.h"],
    "SHELL32.DLL": ["windows.h", "shellapi.h", "shlobj.h"],
    "COMCTL32.DLL": ["windows.h", "commctrl.h"],
    "MSI.DLL": ["windows.h", "msi.h", "msiquery.h"],
}
# The C runtime's DLL: on every Windows NT since 4.0, its headers carry no Windows versions.
RUNTIME = "MSVCRT.DLL"


def read_pe(path):
    """(major, minor) operating-system version and {DLL: [function names]} of a 32-bit PE."""
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{path}: not a PE file")
    sections_count = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x10B:
        raise ValueError(f"{path}: not a 32-bit PE file")
    os_version = struct.unpack_from("<HH", data, optional + 40)
    import_rva = struct.unpack_from("<I", data, optional + 96 + 8)[0]
    sections = []
    for i in range(sections_count):
        at = optional + optional_size + 40 * i
        size, rva, _, raw = struct.unpack_from("<IIII", data, at + 8)
        sections.append((rva, size, raw))

    def offset(rva):
        for start, size, raw in sections:
            if start <= rva < start + size:
                return rva - start + raw
        raise ValueError(f"{path}: address {rva:#x} outside every section")

    def text(rva):
        at = offset(rva)
        return data[at:data.index(b"\0", at)].decode("ascii")

    imports = {}
    at = offset(import_rva) if import_rva else None
    while at is not None:
        lookup, _, _, name, thunks = struct.unpack_from("<IIIII", data, at)
        if name == 0:
            break
        functions = imports.setdefault(text(name).upper(), [])
        entry = offset(lookup or thunks)
        while True:
            value = struct.unpack_from("<I", data, entry)[0]
            if value == 0:
                break
            # An import by ordinal names no function the headers could be asked about.
            functions.append(f"#{value & 0xFFFF}" if value & 0x80000000 else text(value + 2))
            entry += 4
        at += 20
    return os_version, imports


def undeclared(compiler, version, dll, names):
    """The names the headers leave undeclared at `version`."""
    major, minor = version
    hex_version = f"0x{major:02X}{minor:02X}"
    source = "".join(f"#include <{h}>\n" for h in HEADERS[dll])
    source += "void imported() {\n" + "".join(f"    (void)&{n};\n" for n in names) + "}\n"
    command = [compiler, "-fsyntax-only", "-fdiagnostics-color=never",
               f"-D_WIN32_WINNT={hex_version}", f"-DWINVER={hex_version}",
               f"-DNTDDI_VERSION={hex_version}0000"]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "imported.cpp")
        with open(path, "w") as file:
            file.write(source)
        result = subprocess.run(command + [path], capture_output=True, text=True)
    if result.returncode == 0:
        return []
    errors = result.stderr.replace("\u2018", "'").replace("\u2019", "'")
    # A suggestion in the same line ("did you mean ...") names another function.
    found = set(re.findall(r"'(\w+)' was not declared", errors))
    missing = [n for n in names if n in found]
    if not missing:
        raise RuntimeError(f"the headers of {dll} did not compile:\n{result.stderr}")
    return missing


def check(compiler, path):
    version, imports = read_pe(path)
    faults = []
    for dll, names in sorted(imports.items()):
        if dll == RUNTIME:
            continue
        if dll not in HEADERS:
            faults.append(f"{dll}: no headers known for this DLL")
            continue
        for name in names:
            if name.startswith("#"):
                faults.append(f"{dll} {name}: imported by ordinal")
            elif name in UNGUARDED and UNGUARDED[name] > version:
                faults.append(f"{dll} {name}: Windows {'.'.join(map(str, UNGUARDED[name]))}")
        checked = [n for n in names if not n.startswith("#") and n not in UNGUARDED]
        faults += [f"{dll} {n}: not declared for Windows {version[0]}.{version[1]}"
                   for n in undeclared(compiler, version, dll, checked)]
    count = sum(len(n) for d, n in imports.items() if d != RUNTIME)
    print(f"{os.path.basename(path)}: Windows {version[0]}.{version[1]}, "
          f"{count} functions of {len(imports) - (RUNTIME in imports)} system DLLs checked")
    for fault in faults:
        print(f"  {fault}")
    return not faults


def main():
    compiler, programs = sys.argv[1], sys.argv[2:]
    if not programs:
        sys.exit("usage: check_imports.py COMPILER PROGRAM...")
    results = [check(compiler, p) for p in programs]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
