#include "switching/shell_programs.h"

static const wchar_t* const kShellPrograms[] = {L"explorer.exe",
                                                L"StartMenuExperienceHost.exe",
                                                L"ShellExperienceHost.exe",
                                                L"SearchHost.exe",
                                                L"SearchApp.exe",
                                                L"LockApp.exe"};

// Letters A to Z only: file names compared the way the file system does for these ASCII names,
// whatever the user's language (a Turkish dotted I stays itself).
static wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

static bool SameNameIgnoringCase(const wchar_t* a, const wchar_t* b) {
    for (; *a && *b; ++a, ++b) {
        if (FoldAscii(*a) != FoldAscii(*b)) return false;
    }
    return *a == *b;
}

static const wchar_t* FileNameOf(const wchar_t* path) {
    const wchar_t* name = path;
    for (const wchar_t* c = path; *c; ++c) {
        if (*c == L'\\' || *c == L'/') name = c + 1;
    }
    return name;
}

bool IsShellProgramPath(const wchar_t* imagePath) {
    const wchar_t* name = FileNameOf(imagePath);
    for (const wchar_t* program : kShellPrograms) {
        if (SameNameIgnoringCase(name, program)) return true;
    }
    return false;
}
