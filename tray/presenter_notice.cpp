#include "tray/presenter_notice.h"

#include "platform/window_system.h"
#include "tray/notice_monitor.h"

namespace {

constexpr int kMaxMonitors = 16;
constexpr int kTextWidth = 320;  // the text wraps at this width
constexpr int kPadding = 12;     // around the text, inside the border
constexpr int kMargin = 12;      // between the notice and the work area's corner
constexpr UINT_PTR kGoneTimer = 1;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT;

HWND g_notice = nullptr;
HFONT g_noticeFont = nullptr;

struct MonitorList {
    NoticeMonitor monitors[kMaxMonitors];
    size_t count;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MonitorList* list = reinterpret_cast<MonitorList*>(data);
    MONITORINFO info;
    if (platform::ReadMonitorInfo(monitor, &info)) {
        list->monitors[list->count++] = {monitor, info.rcWork,
                                         (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
    }
    return list->count < kMaxMonitors;
}

// The work area of the presenter's screen; false when the system lists no monitor.
bool ChooseWorkArea(HWND slideShow, RECT* work) {
    MonitorList list = {};
    platform::EnumMonitors(AddMonitor, reinterpret_cast<LPARAM>(&list));
    if (list.count == 0) return false;
    HMONITOR slideShowMonitor =
        platform::IsWindow(slideShow)
            ? platform::MonitorFromWindow(slideShow, MONITOR_DEFAULTTONEAREST)
            : nullptr;
    *work = list.monitors[ChooseNoticeMonitor(list.monitors, list.count, slideShowMonitor)].work;
    return true;
}

void PaintNotice(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    wchar_t text[256];
    GetWindowTextW(window, text, ARRAYSIZE(text));
    RECT area;
    GetClientRect(window, &area);
    InflateRect(&area, -kPadding, -kPadding);
    HGDIOBJ oldFont = SelectObject(dc, g_noticeFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextW(dc, text, -1, &area, kTextFormat);
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

LRESULT CALLBACK NoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintNotice(window);
        return 0;
    // A click anywhere on it is read as "seen"; it never takes the foreground.
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_TIMER:
        DestroyWindow(window);
        return 0;
    case WM_NCDESTROY:
        RemovePropW(window, L"NonRudeHWND");
        if (g_notice == window) g_notice = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterNoticeClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(instance, kNoticeClass, &windowClass)) return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = NoticeProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_INFOBK);
    windowClass.lpszClassName = kNoticeClass;
    RegisterClassExW(&windowClass);
}

// The message font, as the system's own notices use it; kept for the rest of the run.
HFONT NoticeFont() {
    if (g_noticeFont) return g_noticeFont;
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        g_noticeFont = CreateFontIndirectW(&metrics.lfMessageFont);
    }
    if (!g_noticeFont) g_noticeFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return g_noticeFont;
}

// The size of the whole window around the wrapped text.
SIZE NoticeSize(const wchar_t* text, DWORD style, DWORD exStyle) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, NoticeFont());
    RECT textRect = {0, 0, kTextWidth, 0};
    DrawTextW(dc, text, -1, &textRect, kTextFormat | DT_CALCRECT);
    SelectObject(dc, oldFont);
    ReleaseDC(nullptr, dc);
    RECT frame = {0, 0, textRect.right + 2 * kPadding, textRect.bottom + 2 * kPadding};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    SIZE size = {frame.right - frame.left, frame.bottom - frame.top};
    return size;
}

}  // namespace

void ShowPresenterNotice(const wchar_t* text, HWND slideShow) {
    RemovePresenterNotice();
    RECT work;
    if (!ChooseWorkArea(slideShow, &work)) return;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterNoticeClass(instance);
    const DWORD style = WS_POPUP | WS_BORDER;
    const DWORD exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    SIZE size = NoticeSize(text, style, exStyle);
    POINT corner = NoticeCorner(work, size, kMargin);
    g_notice = CreateWindowExW(exStyle, kNoticeClass, text, style, corner.x, corner.y, size.cx,
                               size.cy, nullptr, nullptr, instance, nullptr);
    if (!g_notice) return;
    // Tells the shell that this top-most window is no full-screen program of its own.
    SetPropW(g_notice, L"NonRudeHWND", reinterpret_cast<HANDLE>(TRUE));
    SetTimer(g_notice, kGoneTimer, kNoticeShownMs, nullptr);
    ShowWindow(g_notice, SW_SHOWNOACTIVATE);
    UpdateWindow(g_notice);
}

void RemovePresenterNotice() {
    if (g_notice) DestroyWindow(g_notice);
}
