#include "app/command_protocol.h"

const UINT WM_COMMANDOUTCOME = RegisterWindowMessageW(L"VeilcastCommandOutcome");

bool g_takesOutsideCommands = false;

bool IsSwitchCommand(WPARAM command) {
    return command == kCommandToggle || command == kCommandHide || command == kCommandShow;
}

void PostCommandOutcome(LPARAM reply, int code) {
    HWND window = reinterpret_cast<HWND>(reply);
    if (!IsWindow(window)) return;
    wchar_t className[32] = L"";
    GetClassNameW(window, className, ARRAYSIZE(className));
    if (lstrcmpW(className, kCommandReplyClass) != 0) return;
    PostMessageW(window, WM_COMMANDOUTCOME, static_cast<WPARAM>(code), 0);
}

void DeclineSwitchCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_OUTSIDECOMMAND && IsSwitchCommand(wParam)) {
        PostCommandOutcome(lParam, kCommandNotDone);
    }
}
