// Pokes a running program the way a user or the system would, for the demonstration script:
//   Poke keys VK [VK...]              presses the keys (hex or decimal codes) and releases them
//   Poke post CLASS MESSAGE WP LP     posts a message to the top-level window of that class
//   Poke wait CLASS [TITLE]           waits up to 10 s for a visible window of that class
// Exits 0 on success, 1 when the window was not found.
#include <windows.h>

#include <cwchar>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

UINT_PTR Number(const wchar_t* text) { return static_cast<UINT_PTR>(wcstoul(text, nullptr, 0)); }

int PressKeys(int count, wchar_t** keys) {
    std::vector<WORD> codes;
    for (int i = 0; i < count; ++i) codes.push_back(static_cast<WORD>(Number(keys[i])));
    e2e::PressKeys(codes);
    return 0;
}

int WaitForWindow(const wchar_t* className, const wchar_t* title) {
    bool shown = e2e::WaitUntil([&] {
        HWND window = FindWindowW(className, title);
        return window && IsWindowVisible(window);
    });
    return shown ? 0 : 1;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    if (count >= 3 && wcscmp(arguments[1], L"keys") == 0)
        return PressKeys(count - 2, arguments + 2);
    if (count >= 3 && wcscmp(arguments[1], L"wait") == 0) {
        return WaitForWindow(arguments[2], count >= 4 ? arguments[3] : nullptr);
    }
    if (count == 6 && wcscmp(arguments[1], L"post") == 0) {
        HWND window = FindWindowW(arguments[2], nullptr);
        if (!window) return 1;
        PostMessageW(window, static_cast<UINT>(Number(arguments[3])), Number(arguments[4]),
                     static_cast<LPARAM>(Number(arguments[5])));
        return 0;
    }
    return 2;
}
