#include "doubles/other_copy.h"

#include <string>
#include <utility>
#include <vector>

#include "doubles/fake_desktop.h"
#include "platform/single_instance.h"

namespace fake {
namespace {

const DWORD kNever = 0xFFFFFFFF;

bool g_mutexTaken = false;
DWORD g_otherCopyEndsAt = kNever;
std::vector<std::pair<HWND, std::wstring>> g_properties;

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += static_cast<char>(*text < 128 ? *text : '?');
    return out;
}

}  // namespace

void SetMutexTakenByAnotherCopy(bool taken) { g_mutexTaken = taken; }
void SetOtherCopyEndsAt(DWORD time) { g_otherCopyEndsAt = time; }
void SetWindowProperty(HWND window, const wchar_t* name) {
    g_properties.emplace_back(window, name);
}

void ResetOtherCopy() {
    g_mutexTaken = false;
    g_otherCopyEndsAt = kNever;
    g_properties.clear();
}

}  // namespace fake

namespace platform {

bool TakeNamedMutex(const wchar_t* name) {
    fake::Record("TakeNamedMutex(" + fake::Narrow(name) + ")");
    return !fake::g_mutexTaken || fake::g_otherCopyEndsAt <= fake::Now();
}

bool WaitForNamedMutex(const wchar_t* name, DWORD timeoutMs) {
    fake::Record("WaitForNamedMutex(" + fake::Narrow(name) + "," + std::to_string(timeoutMs) + ")");
    DWORD now = fake::Now();
    bool endsInTime = fake::g_otherCopyEndsAt != fake::kNever &&
                      fake::g_otherCopyEndsAt <= static_cast<ULONGLONG>(now) + timeoutMs;
    if (fake::g_mutexTaken && !endsInTime) {
        fake::AdvanceClock(timeoutMs);
        return false;
    }
    // Abandoned by the process that ended: this one holds it from then on.
    if (fake::g_mutexTaken && fake::g_otherCopyEndsAt > now) {
        fake::AdvanceClock(fake::g_otherCopyEndsAt - now);
    }
    fake::g_mutexTaken = false;
    return true;
}

bool PostToWindow(HWND window, UINT message) {
    fake::Record("PostToWindow(" + fake::At(window).name + "," + std::to_string(message) + ")");
    return fake::At(window).exists;
}

bool WindowHasProperty(HWND window, const wchar_t* name) {
    fake::Record("WindowHasProperty(" + fake::At(window).name + "," + fake::Narrow(name) + ")");
    if (!fake::At(window).exists) return false;
    for (const auto& property : fake::g_properties) {
        if (property.first == window && property.second == name) return true;
    }
    return false;
}

}  // namespace platform
