// The programs as they ship, unpacked from the release ZIP (signed or not; VEILCAST_PROGRAMS
// names their folder), started for real: each starts, switches both ways and ends with 0.
#include "e2e/presentation_fixture.h"

namespace e2e {
namespace {

class ReleasedProgramsTest : public PresentationTest {};

TEST_F(ReleasedProgramsTest, EachStartsSwitchesBothWaysAndEndsWithZero) {
    std::wstring released = EnvironmentValue(L"VEILCAST_PROGRAMS");
    if (released.empty()) GTEST_SKIP() << "no release to run";
    if (released.back() != L'\\') released += L'\\';
    StartPresentation(kDeck);
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        SCOPED_TRACE(std::string(program, program + lstrlenW(program)));
        veilcast_ = StartProgram(program, released);
        ASSERT_TRUE(main_);
        Press();
        EXPECT_TRUE(WaitSwitched(false));
        Press();
        EXPECT_TRUE(WaitSwitched(true));
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForExit(veilcast_), 0u);
    }
}

}  // namespace
}  // namespace e2e
