#include "doubles/other_copy.h"

#include <string>

#include "doubles/fake_desktop.h"
#include "platform/single_instance.h"

namespace fake {
namespace {

bool g_mutexTaken = false;

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += static_cast<char>(*text < 128 ? *text : '?');
    return out;
}

}  // namespace

void SetMutexTakenByAnotherCopy(bool taken) { g_mutexTaken = taken; }

}  // namespace fake

namespace platform {

bool TakeNamedMutex(const wchar_t* name) {
    fake::Record("TakeNamedMutex(" + fake::Narrow(name) + ")");
    return !fake::g_mutexTaken;
}

void PostToWindow(HWND window, UINT message) {
    fake::Record("PostToWindow(" + fake::At(window).name + "," + std::to_string(message) + ")");
}

}  // namespace platform
