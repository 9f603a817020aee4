#include "app/app_state.h"

HINSTANCE g_instance = nullptr;
HWND g_mainWindow = nullptr;
wchar_t g_titleText[kShellTextCapacity] = L"";
wchar_t g_classNameText[kShellTextCapacity] = L"";

SwitchPhase g_switchPhase = SwitchPhase::Idle;
HWND g_switchingWindow = nullptr;
void (*g_askBackWhatIsHidden)() = nullptr;
void (*g_noteShowCommand)(HWND, int) = nullptr;
DeferredMessage g_deferredMessages[kDeferredCapacity] = {};
int g_deferredCount = 0;

const UINT WM_TASKBARCREATED = RegisterWindowMessageW(L"TaskbarCreated");
