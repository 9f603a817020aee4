// The single-instance guard against a scripted other copy: the mutex is taken before any
// window is looked for, and a start that finds it taken waits for the other copy's window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/single_instance.h"
#include "doubles/fake_desktop.h"
#include "doubles/other_copy.h"

namespace {

struct GuardCase {
    const char* what;
    bool mutexTaken;   // another copy started first
    bool windowThere;  // a window of the class exists (that copy's, or Veilcast Basic's)
    bool runs;         // this start is the copy that runs
    DWORD waitedMs;    // on the virtual clock
};

const GuardCase kGuardCases[] = {
    {"alone", false, false, true, 0},
    {"beside Veilcast Basic, which takes no mutex", false, true, false, 0},
    {"after a copy that is running", true, true, false, 0},
    {"after a copy that never shows a window", true, false, false, kOtherWindowWaitMs},
};

TEST(SingleInstance, TakesTheMutexBeforeLookingForTheOtherCopy) {
    for (const GuardCase& c : kGuardCases) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        fake::SetMutexTakenByAnotherCopy(c.mutexTaken);
        if (c.windowThere) fake::AddWindow("running", L"VEILCAST", L"Veilcast", false);

        EXPECT_EQ(TakeSingleInstance(L"VEILCAST"), c.runs);

        const std::vector<std::string>& calls = fake::Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], "TakeNamedMutex(Local\\Veilcast.SingleInstance)");
        EXPECT_EQ(calls[1], "FindWindowByClass(VEILCAST)");
        EXPECT_EQ(fake::Now(), c.waitedMs);
        // The running copy is asked, once, to show its icon again.
        std::vector<std::string> posts;
        for (const std::string& call : calls) {
            if (call.rfind("PostToWindow(", 0) == 0) posts.push_back(call);
        }
        EXPECT_EQ(posts, c.windowThere ? std::vector<std::string>{"PostToWindow(running,1026)"}
                                       : std::vector<std::string>{});
    }
    fake::SetMutexTakenByAnotherCopy(false);
}

}  // namespace
