// A stand-in presentation application for the tests and the demonstration: it opens one
// top-level window per argument, each "CLASS|TITLE", "CLASS|TITLE|x,y,width,height" or
// "CLASS|TITLE|x,y,width,height|OPTIONS". Windows of class "screenClass" or
// "TSlideShowDlg.UnicodeClass" are popups drawn like a slide; the others are ordinary frame
// windows. Ends when any of its windows is closed.
// OPTIONS, separated by commas: "topmost" (a top-most window, as some slide shows are),
// "refuse-hide" (a hide from another program has no effect, as for an elevated program's
// window), "slow-hide" (a hide takes the program a second, as when a video stops first), "popup"
// (no caption or frame, as a browser's full-screen window), "tool" (a tool window), "maximised"
// (shown maximised), "hidden" (never shown), "child" (a child window of a shown top-level
// window of class "StandInParent" of its own, as a program's inner window) and "copies=N"
// (N windows alike, for a crowded desktop) and "page" (a child window that takes the keyboard
// focus whenever its window gets it, as a browser's page or most toolkits' inner window, of class
// "StandInPage"). Every window counts the key presses it receives in its "StandInKeys" property,
// which another process reads with GetPropW. A posted kHangMessage makes the program stop answering
// for wParam milliseconds; kAllowHideMessage makes a window that refused the hide let it
// through from then on.
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

const UINT kHangMessage = WM_APP + 1;
const UINT kAllowHideMessage = WM_APP + 2;
const wchar_t kRefuseHideProperty[] = L"StandInRefusesHide";
const wchar_t kSlowHideProperty[] = L"StandInHidesSlowly";
const wchar_t kKeysProperty[] = L"StandInKeys";
const wchar_t kPageProperty[] = L"StandInPage";

bool IsSlideClass(const std::wstring& className) {
    return className == L"screenClass" || className == L"TSlideShowDlg.UnicodeClass";
}

void PaintSlide(HWND window, HDC dc) {
    RECT area;
    GetClientRect(window, &area);
    HBRUSH background = CreateSolidBrush(RGB(250, 250, 246));
    FillRect(dc, &area, background);
    DeleteObject(background);

    int width = area.right, height = area.bottom;
    RECT band = {0, 0, width, height / 5};
    HBRUSH bandBrush = CreateSolidBrush(RGB(32, 84, 150));
    FillRect(dc, &band, bandBrush);
    DeleteObject(bandBrush);

    SetBkMode(dc, TRANSPARENT);
    HFONT titleFont = CreateFontW(-height / 10, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                  ANTIALIASED_QUALITY, 0, L"Arial");
    HGDIOBJ old = SelectObject(dc, titleFont);
    SetTextColor(dc, RGB(255, 255, 255));
    wchar_t title[200];
    GetWindowTextW(window, title, 200);
    RECT titleRect = {width / 16, 0, width, height / 5};
    DrawTextW(dc, title, -1, &titleRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);

    HFONT bodyFont = CreateFontW(-height / 18, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                 ANTIALIASED_QUALITY, 0, L"Arial");
    SelectObject(dc, bodyFont);
    SetTextColor(dc, RGB(30, 30, 30));
    const wchar_t* bullets[] = {L"\x2022  Why the demo matters", L"\x2022  What you will see live",
                                L"\x2022  Questions afterwards"};
    for (int i = 0; i < 3; ++i) {
        RECT line = {width / 12, height / 3 + i * height / 7, width,
                     height / 3 + (i + 1) * height / 7};
        DrawTextW(dc, bullets[i], -1, &line, DT_SINGLELINE | DT_LEFT);
    }
    SelectObject(dc, old);
    DeleteObject(titleFont);
    DeleteObject(bodyFont);
}

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        wchar_t className[64];
        GetClassNameW(window, className, 64);
        if (IsSlideClass(className)) {
            PaintSlide(window, dc);
        } else {
            FillRect(dc, &paint.rcPaint, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_WINDOWPOSCHANGING:
        if (GetPropW(window, kRefuseHideProperty)) {
            reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_HIDEWINDOW;
        }
        break;
    case WM_SHOWWINDOW:
        if (!wParam && GetPropW(window, kRefuseHideProperty)) return 0;
        if (!wParam && GetPropW(window, kSlowHideProperty)) Sleep(1000);
        break;
    case kHangMessage:
        Sleep(static_cast<DWORD>(wParam));
        return 0;
    case WM_KEYDOWN: {
        UINT_PTR keys = reinterpret_cast<UINT_PTR>(GetPropW(window, kKeysProperty));
        SetPropW(window, kKeysProperty, reinterpret_cast<HANDLE>(keys + 1));
        return 0;
    }
    case WM_SETFOCUS: {
        HWND page = static_cast<HWND>(GetPropW(window, kPageProperty));
        if (page) SetFocus(page);
        return 0;
    }
    case kAllowHideMessage:
        RemovePropW(window, kRefuseHideProperty);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void OpenWindow(HINSTANCE instance, const std::wstring& description) {
    size_t bar1 = description.find(L'|');
    std::wstring className = description.substr(0, bar1);
    std::wstring title;
    std::wstring options;
    int x = 0, y = 0, width = 1024, height = 768;
    if (bar1 != std::wstring::npos) {
        size_t bar2 = description.find(L'|', bar1 + 1);
        title = description.substr(
            bar1 + 1, bar2 == std::wstring::npos ? std::wstring::npos : bar2 - bar1 - 1);
        if (bar2 != std::wstring::npos) {
            swscanf(description.c_str() + bar2 + 1, L"%d,%d,%d,%d", &x, &y, &width, &height);
            size_t bar3 = description.find(L'|', bar2 + 1);
            if (bar3 != std::wstring::npos) options = description.substr(bar3 + 1);
        }
    }
    bool topmost = options.find(L"topmost") != std::wstring::npos;
    bool refusesHide = options.find(L"refuse-hide") != std::wstring::npos;
    bool hidesSlowly = options.find(L"slow-hide") != std::wstring::npos;
    bool popup = options.find(L"popup") != std::wstring::npos;
    bool tool = options.find(L"tool") != std::wstring::npos;
    bool maximised = options.find(L"maximised") != std::wstring::npos;
    bool hidden = options.find(L"hidden") != std::wstring::npos;
    bool page = options.find(L"page") != std::wstring::npos;
    int copies = 1;
    size_t copiesAt = options.find(L"copies=");
    if (copiesAt != std::wstring::npos) copies = _wtoi(options.c_str() + copiesAt + 7);
    bool slide = IsSlideClass(className);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = StandInProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);  // a second window of the same class reuses it
    DWORD style = slide || popup ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    DWORD exStyle = (topmost ? WS_EX_TOPMOST : 0) | (tool ? WS_EX_TOOLWINDOW : 0);
    HWND parent = nullptr;
    if (options.find(L"child") != std::wstring::npos) {
        windowClass.lpszClassName = L"StandInParent";
        RegisterClassExW(&windowClass);
        parent = CreateWindowExW(0, L"StandInParent", title.c_str(), WS_OVERLAPPEDWINDOW, x, y,
                                 width, height, nullptr, nullptr, instance, nullptr);
        ShowWindow(parent, SW_SHOWNORMAL);
        style = WS_CHILD;
        x = y = 0;
    }
    for (int copy = 0; copy < copies; ++copy) {
        HWND window = CreateWindowExW(exStyle, className.c_str(), title.c_str(), style, x, y, width,
                                      height, parent, nullptr, instance, nullptr);
        if (page) {
            windowClass.lpszClassName = L"StandInPage";
            RegisterClassExW(&windowClass);
            HWND inner = CreateWindowExW(0, L"StandInPage", L"", WS_CHILD | WS_VISIBLE, 0, 0, width,
                                         height, window, nullptr, instance, nullptr);
            SetPropW(window, kPageProperty, inner);
        }
        if (hidden) continue;
        ShowWindow(window, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        if (refusesHide) SetPropW(window, kRefuseHideProperty, reinterpret_cast<HANDLE>(1));
        if (hidesSlowly) SetPropW(window, kSlowHideProperty, reinterpret_cast<HANDLE>(1));
        UpdateWindow(window);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) OpenWindow(instance, arguments[i]);
    LocalFree(arguments);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
