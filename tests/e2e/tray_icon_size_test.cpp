// The size of the icon each program hands to the shell, with the display at 100, 125 and 150 %.
//
// No shell lets another program read an icon back. Wine's Shell_NotifyIconW sends the icon's
// image to the first top-level window of class "Shell_TrayWnd" as WM_COPYDATA, its width and
// height beside it; a stand-in tray window of this test's, newer than the shell's and so found
// first, reads them there. The fields around them (window, identifier, tooltip, planes, bits)
// are checked too, so that a Wine that lays the message out otherwise fails instead of passing.
#include "e2e/presentation_fixture.h"

#include <string>
#include <vector>

namespace e2e {
namespace {

// What Wine 8 sends: the icon's data, then the image's size, then its bits.
struct WineTrayData {
    LONG window;
    UINT id;
    UINT flags;
    UINT callbackMessage;
    WCHAR tip[128];
    DWORD state;
    DWORD stateMask;
    WCHAR info[256];
    UINT timeout;
    WCHAR infoTitle[64];
    DWORD infoFlags;
    GUID item;
    UINT width;
    UINT height;
    UINT planes;
    UINT bitsPerPixel;
};
static_assert(sizeof(WineTrayData) == 960, "the layout Wine 8 sends");

struct TrayAdd {
    HWND window;
    UINT id;
    UINT flags;
    std::wstring tip;
    UINT width, height, planes, bitsPerPixel;
};

// A hidden top-level window of the shell's tray class on a thread of its own, recording the adds
// that reach it and answering each as the shell does.
class StandInTray {
public:
    StandInTray() {
        InitializeCriticalSection(&lock_);
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(ready_, 10000);
    }
    ~StandInTray() {
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (thread_) {
            WaitForSingleObject(thread_, 10000);
            CloseHandle(thread_);
        }
        CloseHandle(ready_);
        DeleteCriticalSection(&lock_);
    }
    StandInTray(const StandInTray&) = delete;
    StandInTray& operator=(const StandInTray&) = delete;
    HWND window() const { return window_; }
    // The last add from `from`, if one came.
    bool LastAdd(HWND from, TrayAdd* add) {
        EnterCriticalSection(&lock_);
        bool found = false;
        for (const TrayAdd& each : adds_) {
            if (each.window == from) {
                *add = each;
                found = true;
            }
        }
        LeaveCriticalSection(&lock_);
        return found;
    }

private:
    static DWORD WINAPI Run(void* self) {
        auto* tray = static_cast<StandInTray*>(self);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Shell_TrayWnd";
        RegisterClassW(&windowClass);
        tray->window_ = CreateWindowExW(0, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                        nullptr, windowClass.hInstance, nullptr);
        SetWindowLongPtrW(tray->window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tray));
        SetEvent(tray->ready_);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        UnregisterClassW(L"Shell_TrayWnd", windowClass.hInstance);
        return 0;
    }
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* tray = reinterpret_cast<StandInTray*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_COPYDATA && tray) {
            const auto* copied = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (copied->dwData == NIM_ADD && copied->cbData >= sizeof(WineTrayData)) {
                WineTrayData data;
                memcpy(&data, copied->lpData, sizeof(data));
                data.tip[127] = L'\0';
                EnterCriticalSection(&tray->lock_);
                tray->adds_.push_back({reinterpret_cast<HWND>(static_cast<LONG_PTR>(data.window)),
                                       data.id, data.flags, data.tip, data.width, data.height,
                                       data.planes, data.bitsPerPixel});
                LeaveCriticalSection(&tray->lock_);
            }
            return TRUE;
        }
        if (message == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    CRITICAL_SECTION lock_;
    HANDLE ready_ = nullptr;
    HANDLE thread_ = nullptr;
    HWND window_ = nullptr;
    std::vector<TrayAdd> adds_;
};

// The display's DPI for the programs started from now on (Wine reads it once per process),
// put back as it was when it goes.
class DisplayDpi {
public:
    explicit DisplayDpi(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        DWORD size = sizeof(before_);
        had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                reinterpret_cast<BYTE*>(&before_), &size) == ERROR_SUCCESS;
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof(dpi));
    }
    ~DisplayDpi() {
        if (had_) {
            RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&before_), sizeof(before_));
        } else {
            RegDeleteValueW(key_, L"LogPixels");
        }
        RegCloseKey(key_);
    }
    DisplayDpi(const DisplayDpi&) = delete;
    DisplayDpi& operator=(const DisplayDpi&) = delete;

private:
    HKEY key_ = nullptr;
    DWORD before_ = 0;
    bool had_ = false;
};

class TrayIconSizeTest : public PresentationTest {};

TEST_F(TrayIconSizeTest, BothProgramsHandTheShellTheIconAtTheSizeItDrawsAtTheDisplaysScale) {
    StandInTray tray;
    ASSERT_TRUE(tray.window());
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), tray.window())
        << "the shell's own tray window is found first";
    const struct {
        const wchar_t* program;
        DWORD dpi;
        UINT size;
    } cases[] = {{L"Veilcast.exe", 144, 24},      {L"Veilcast.exe", 120, 20},
                 {L"Veilcast.exe", 96, 16},       {L"VeilcastBasic.exe", 144, 24},
                 {L"VeilcastBasic.exe", 120, 20}, {L"VeilcastBasic.exe", 96, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.program, c.program + lstrlenW(c.program))
                                        << " at " << c.dpi << " dpi");
        TrayAdd add = {};
        {
            DisplayDpi display(c.dpi);
            veilcast_ = StartProgram(c.program);
            ASSERT_TRUE(main_);
            EXPECT_TRUE(WaitUntil([&] { return tray.LastAdd(main_, &add); }, 5000))
                << "no icon reached the stand-in tray";
        }
        EXPECT_EQ(add.id, 0u);
        EXPECT_EQ(add.flags & NIF_ICON, static_cast<UINT>(NIF_ICON));
        EXPECT_EQ(add.tip.compare(0, 8, L"Veilcast"), 0) << "the tooltip where Wine puts it";
        EXPECT_EQ(add.planes, 1u);
        EXPECT_EQ(add.bitsPerPixel, 32u);
        EXPECT_EQ(add.width, c.size);
        EXPECT_EQ(add.height, c.size);
        EndVeilcast();
    }
}

}  // namespace
}  // namespace e2e
