#include "app/app_state.h"

HINSTANCE g_instance = nullptr;
HWND g_mainWindow = nullptr;
wchar_t g_titleText[kShellTextCapacity] = L"";
wchar_t g_classNameText[kShellTextCapacity] = L"";

const UINT WM_TASKBARCREATED = RegisterWindowMessageW(L"TaskbarCreated");
