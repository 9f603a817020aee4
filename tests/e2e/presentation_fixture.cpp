#include "e2e/presentation_fixture.h"

#include "app/resource.h"

namespace e2e {

void PresentationTest::SetUp() {
    // No leftover of an earlier test may answer for this one.
    ASSERT_TRUE(WaitUntil([] { return FindWindowW(L"VEILCAST", nullptr) == nullptr; }, 10000))
        << "a Veilcast window from before is still there";
    folder_ = NewScratchFolder();
    // A presenter's own settings file of an earlier test would be read instead of the folder's.
    RemovePresenterSettings();
}

void PresentationTest::StartPresentation(const std::wstring& windows) {
    standIn_ = Start(BinFolder() + L"StandInShow.exe", windows);
    ASSERT_TRUE(standIn_.handle);
    ASSERT_TRUE(WaitUntil([&] {
        // Every requested window is open once the last one is shown.
        frame_ = FindProcessWindow(L"PPTFrameClass", standIn_.id);
        slide_ = FindProcessWindow(L"screenClass", standIn_.id);
        return windows.find(L"screenClass") == std::wstring::npos ||
               (slide_ && IsWindowVisible(slide_));
    }));
}

Process PresentationTest::StartProgram(const wchar_t* program, const std::wstring& from) {
    Process process = Start(CopyProgram(program, folder_, from));
    EXPECT_TRUE(process.handle);
    main_ = WaitForMainWindow(process);
    EXPECT_TRUE(main_) << "no main window";
    return process;
}

bool PresentationTest::WaitSwitched(bool slideShown, DWORD timeoutMs) {
    return WaitUntil([&] { return SlideShown() == slideShown && !IsWindowVisible(main_); },
                     timeoutMs);
}

DWORD PresentationTest::TimedPress(const std::function<bool()>& switched, const RECT& covered,
                                   bool* curtainOver) {
    DWORD start = GetTickCount();
    Press();
    WaitUntil([&] {
        RECT curtain;
        if (IsWindowVisible(main_) && GetWindowRect(main_, &curtain) && SameRect(curtain, covered))
            *curtainOver = true;
        return switched();
    });
    return GetTickCount() - start;
}

HWND PresentationTest::OpenTrayMenu() {
    NotifyTray(WM_RBUTTONDOWN);
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = VisibleMenu()) != nullptr; }, 5000);
    return menu;
}

HWND PresentationTest::OpenConfigDialog() {
    PostMessageW(main_, WM_COMMAND, CMD_CONFIGURATION, 0);
    HWND dialog = nullptr;
    // The dialog can be seen before its controls exist.
    WaitUntil([&] {
        dialog = FindWindowW(L"#32770", L"Configuration - Veilcast");
        return dialog && GetDlgItem(dialog, IDC_KEY) && IsWindowVisible(dialog);
    });
    return dialog;
}

void PresentationTest::EndVeilcast() {
    if (!IsRunning(veilcast_)) return;
    PostMessageW(main_, WM_CLOSE, 0, 0);
    if (WaitForExit(veilcast_) == kTimedOut) ADD_FAILURE() << "Veilcast did not end on WM_CLOSE";
}

void PresentationTest::TearDown() {
    EndVeilcast();
    Kill(veilcast_);
    Kill(standIn_);
    RemovePresenterSettings();
}

}  // namespace e2e
