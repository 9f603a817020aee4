// A message box seen from outside: both the in-process and the end-to-end dialog tests read
// the warning the configuration dialog gives.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_windows {

// The visible message box with this caption that `owner` owns, or null.
inline HWND OwnedMessageBox(HWND owner, const wchar_t* caption) {
    HWND box = FindWindowW(L"#32770", caption);
    return box && GetWindow(box, GW_OWNER) == owner && IsWindowVisible(box) ? box : nullptr;
}

inline BOOL CALLBACK CollectStaticText(HWND control, LPARAM texts) {
    wchar_t className[16] = L"", text[256] = L"";
    GetClassNameW(control, className, 16);
    GetWindowTextW(control, text, 256);
    if (lstrcmpiW(className, L"Static") == 0 && text[0]) {
        reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(text);
    }
    return TRUE;
}

// The texts of the window's static controls (a message box's text; its icon has none).
inline std::vector<std::wstring> StaticTexts(HWND window) {
    std::vector<std::wstring> texts;
    EnumChildWindows(window, CollectStaticText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

}  // namespace testing_windows
