// The single-instance guard against a scripted other copy: the mutex is taken before any
// window is looked for, a start that finds it taken waits for the other copy's window, and a copy
// that is ending counts for none: the start waits for its mutex and runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/single_instance.h"
#include "doubles/fake_desktop.h"
#include "doubles/other_copy.h"

namespace {

const DWORD kNever = 0xFFFFFFFF;

// What the other copy's window does when it is asked to show its icon again.
enum class AtThePost { Nothing, BeginsToEnd, Goes };

struct GuardCase {
    const char* what;
    bool mutexTaken;   // another copy started first
    bool windowThere;  // a window of the class exists (that copy's, or Veilcast Basic's)
    bool marked;       // that window carries the mark of a copy that is ending
    DWORD endsAt;      // when the other copy's process ends and its mutex comes free
    AtThePost atThePost;
    bool runs;       // this start is the copy that runs
    DWORD waitedMs;  // on the virtual clock
    bool posted;     // the window was asked to show its icon again
};

const GuardCase kGuardCases[] = {
    {"alone", false, false, false, kNever, AtThePost::Nothing, true, 0, false},
    {"beside Veilcast Basic, which takes no mutex", false, true, false, kNever, AtThePost::Nothing,
     false, kRefreshSettleMs, true},
    {"after a copy that is running", true, true, false, kNever, AtThePost::Nothing, false,
     kRefreshSettleMs, true},
    {"after a copy that never shows a window", true, false, false, kNever, AtThePost::Nothing,
     false, kOtherWindowWaitMs, false},
    {"after a copy that is ending, and ends", true, true, true, 1300, AtThePost::Nothing, true,
     1300, false},
    {"after a copy that is ending, and does not end", true, true, true, kNever, AtThePost::Nothing,
     false, kEndingCopyWaitMs, false},
    {"after a copy whose window has gone already", true, false, false, 60, AtThePost::Nothing, true,
     60, false},
    {"after a copy that begins to end just after the post", true, true, false, 700,
     AtThePost::BeginsToEnd, true, 700, true},
    {"after a copy whose window goes at the post", true, true, false, 10, AtThePost::Goes, true, 10,
     true},
    {"beside Veilcast Basic while it ends", false, true, true, kNever, AtThePost::Nothing, true, 0,
     false},
};

TEST(SingleInstance, TakesTheMutexBeforeLookingForTheOtherCopy) {
    for (const GuardCase& c : kGuardCases) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        fake::ResetOtherCopy();
        fake::SetMutexTakenByAnotherCopy(c.mutexTaken);
        fake::SetOtherCopyEndsAt(c.endsAt);
        if (c.windowThere) {
            HWND running = fake::AddWindow("running", L"VEILCAST", L"Veilcast", false);
            if (c.marked) fake::SetWindowProperty(running, kEndingProperty);
            fake::WhenCalled("PostToWindow(running,1026)", [&c, running] {
                if (c.atThePost == AtThePost::BeginsToEnd) {
                    fake::SetWindowProperty(running, kEndingProperty);
                }
                if (c.atThePost == AtThePost::Goes) fake::At(running).exists = false;
            });
        }

        EXPECT_EQ(TakeSingleInstance(L"VEILCAST"), c.runs);

        const std::vector<std::string>& calls = fake::Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], "TakeNamedMutex(Local\\Veilcast.SingleInstance)");
        EXPECT_EQ(calls[1], "FindWindowByClass(VEILCAST)");
        EXPECT_EQ(fake::Now(), c.waitedMs);
        // A running copy is asked, once, to show its icon again; one that is ending is not.
        std::vector<std::string> posts;
        for (const std::string& call : calls) {
            if (call.rfind("PostToWindow(", 0) == 0) posts.push_back(call);
        }
        EXPECT_EQ(posts, c.posted ? std::vector<std::string>{"PostToWindow(running,1026)"}
                                  : std::vector<std::string>{});
    }
    fake::ResetOtherCopy();
}

}  // namespace
