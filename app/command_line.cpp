#include "app/command_line.h"

namespace {

// Longer than any switch: a longer argument is no switch.
constexpr int kArgumentCapacity = 16;

struct SwitchName {
    const wchar_t* name;
    CommandLineSwitch value;
};

const SwitchName kSwitches[] = {
    {L"toggle", CommandLineSwitch::Toggle}, {L"hide", CommandLineSwitch::Hide},
    {L"show", CommandLineSwitch::Show},     {L"exit", CommandLineSwitch::Exit},
    {L"?", CommandLineSwitch::Usage},
};

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; }

// One argument from `*at`, quotes taken away, into `argument` (cut at its capacity, with `cut`
// set). Returns false at the end of the line.
bool NextArgument(const wchar_t** at, const wchar_t* end, wchar_t* argument, bool* cut) {
    const wchar_t* p = *at;
    while (p < end && IsBlank(*p)) ++p;
    if (p == end) {
        *at = p;
        return false;
    }
    int length = 0;
    bool quoted = false;
    *cut = false;
    for (; p < end && (quoted || !IsBlank(*p)); ++p) {
        if (*p == L'"') {
            quoted = !quoted;
            continue;
        }
        if (length < kArgumentCapacity - 1) {
            argument[length++] = *p;
        } else {
            *cut = true;
        }
    }
    argument[length] = L'\0';
    *at = p;
    return true;
}

CommandLineSwitch SwitchNamed(const wchar_t* argument) {
    if (argument[0] != L'/' && argument[0] != L'-') return CommandLineSwitch::Invalid;
    const wchar_t* name = argument + 1;
    for (const SwitchName& known : kSwitches) {
        int i = 0;
        while (known.name[i] != L'\0' && Lower(name[i]) == known.name[i]) ++i;
        if (known.name[i] == L'\0' && name[i] == L'\0') return known.value;
    }
    return CommandLineSwitch::Invalid;
}

}  // namespace

CommandLineSwitch ParseCommandLine(const wchar_t* arguments) {
    if (!arguments) return CommandLineSwitch::None;
    size_t length = 0;
    while (length <= kCommandLineLimit && arguments[length] != L'\0') ++length;
    if (length > kCommandLineLimit) return CommandLineSwitch::Invalid;
    const wchar_t* at = arguments;
    const wchar_t* end = arguments + length;
    wchar_t argument[kArgumentCapacity];
    bool cut = false;
    if (!NextArgument(&at, end, argument, &cut)) return CommandLineSwitch::None;
    if (cut) return CommandLineSwitch::Invalid;
    CommandLineSwitch found = SwitchNamed(argument);
    // One switch alone: a second argument of any kind makes the line unknown.
    wchar_t more[kArgumentCapacity];
    if (NextArgument(&at, end, more, &cut)) return CommandLineSwitch::Invalid;
    return found;
}
