// Veilcast asks Windows to start it again after an update: it calls RegisterApplicationRestart,
// which Wine accepts and forgets, so what can be checked here is that the program imports it
// (and that Basic, which still runs on Windows 5, does not). The test is part of the release
// checks: VEILCAST_PROGRAMS names the released programs, else the built ones are read.
#include <windows.h>

#include <set>
#include <string>

#include "e2e/e2e_support.h"
#include "gtest/gtest.h"

namespace e2e {
namespace {

// The names the program imports from kernel32, read from its image as the loader maps it.
std::set<std::string> KernelImports(const std::wstring& program) {
    std::set<std::string> names;
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!module) return names;
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    DWORD rva = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + rva);
         rva && entry->Name; ++entry) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), "KERNEL32.dll") != 0) {
            continue;
        }
        DWORD thunks = entry->OriginalFirstThunk ? entry->OriginalFirstThunk : entry->FirstThunk;
        for (const auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA32*>(base + thunks);
             thunk->u1.AddressOfData; ++thunk) {
            if (IMAGE_SNAP_BY_ORDINAL32(thunk->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData);
            names.insert(reinterpret_cast<const char*>(byName->Name));
        }
    }
    FreeLibrary(module);
    return names;
}

std::wstring ProgramsFolder() {
    std::wstring path = EnvironmentValue(L"VEILCAST_PROGRAMS");
    if (path.empty()) return BinFolder();
    if (path.back() != L'\\') path += L'\\';
    return path;
}

TEST(Executables, VeilcastRegistersForRestartAndBasicStaysOnWindows5) {
    std::set<std::string> full = KernelImports(ProgramsFolder() + L"Veilcast.exe");
    ASSERT_FALSE(full.empty());
    EXPECT_TRUE(full.count("RegisterApplicationRestart"));
    std::set<std::string> basic = KernelImports(ProgramsFolder() + L"VeilcastBasic.exe");
    ASSERT_FALSE(basic.empty());
    EXPECT_FALSE(basic.count("RegisterApplicationRestart"));
}

}  // namespace
}  // namespace e2e
