// The command line as anyone may write it: every switch in both prefixes and any letter case,
// and what must never pass for one.
#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"

namespace {

using S = CommandLineSwitch;

struct LineCase {
    const wchar_t* line;
    S expected;
};

const LineCase kLines[] = {
    {nullptr, S::None},
    {L"", S::None},
    {L"   \t ", S::None},
    {L"/toggle", S::Toggle},
    {L"-TOGGLE", S::Toggle},
    {L"/Hide", S::Hide},
    {L"-hide", S::Hide},
    {L"/SHOW", S::Show},
    {L"-sHoW", S::Show},
    {L"/exit", S::Exit},
    {L"-Exit", S::Exit},
    {L"/?", S::Usage},
    {L"-?", S::Usage},
    {L"  /hide  ", S::Hide},
    {L"\"/hide\"", S::Hide},
    {L"/\"hi\"de", S::Hide},
    // A typo is an error, never a default.
    {L"/hid", S::Invalid},
    {L"/hidee", S::Invalid},
    {L"hide", S::Invalid},
    {L"//hide", S::Invalid},
    {L"--hide", S::Invalid},
    {L"/", S::Invalid},
    {L"-", S::Invalid},
    {L"\"\"", S::Invalid},
    {L"\"/hide", S::Hide},  // an unclosed quote runs to the end, as the system reads it
    {L"\"/hide /show\"", S::Invalid},
    {L"/h\x0130"
     L"de",
     S::Invalid},  // no letter outside A to Z folds into a switch
    {L"/hide\x00A0", S::Invalid},
    // One switch alone.
    {L"/hide /show", S::Invalid},
    {L"/hide /hide", S::Invalid},
    {L"/hide x", S::Invalid},
    {L"/hide \"\"", S::Invalid},
    {L"/? /hide", S::Invalid},
};

TEST(CommandLine, EachLineGivesItsSwitch) {
    for (const LineCase& c : kLines) {
        std::wstring line = c.line ? c.line : L"(null)";
        EXPECT_EQ(static_cast<int>(ParseCommandLine(c.line)), static_cast<int>(c.expected))
            << std::string(line.begin(), line.end());
    }
}

// Long arguments are cut where they are read, and a cut argument is no switch; a line beyond
// the limit is not read at all.
TEST(CommandLine, LongLinesAndArgumentsAreRefused) {
    EXPECT_EQ(ParseCommandLine((L"/hide" + std::wstring(100, L'e')).c_str()), S::Invalid);
    EXPECT_EQ(ParseCommandLine((L"/" + std::wstring(100000, L'h')).c_str()), S::Invalid);
    EXPECT_EQ(ParseCommandLine((L"/hide" + std::wstring(kCommandLineLimit, L' ')).c_str()),
              S::Invalid);
    EXPECT_EQ(ParseCommandLine((L"/hide" + std::wstring(kCommandLineLimit - 5, L' ')).c_str()),
              S::Hide);
    EXPECT_EQ(ParseCommandLine((L"/hide " + std::wstring(3000, L'"')).c_str()), S::Invalid);
}

}  // namespace
