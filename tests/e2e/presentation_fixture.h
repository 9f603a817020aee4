// A stand-in presentation with a frame and a slide show, and Veilcast started beside it
// from a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include "e2e/e2e_support.h"

namespace e2e {

constexpr RECT kSlideRect = {100, 80, 740, 560};
// A frame and a slide show on kSlideRect, as StandInShow's arguments.
const std::wstring kDeck =
    L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" \"screenClass|Deck - Slide "
    L"Show|100,80,640,480\"";
constexpr LPARAM kDefaultHotkeyParam = MAKELPARAM(MOD_WIN | MOD_SHIFT, 'H');

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the stand-in with these windows ("CLASS|TITLE|x,y,w,h", quoted).
    void StartPresentation(const std::wstring& windows);
    // Starts Veilcast (or `program`, copied from `from`) from the scratch folder and waits for its
    // main window.
    Process StartProgram(const wchar_t* program = L"Veilcast.exe",
                         const std::wstring& from = BinFolder());
    void StartVeilcast() { veilcast_ = StartProgram(); }
    std::wstring SettingsPath() const { return folder_ + L"Veilcast.exe.ini"; }

    // Delivers the hotkey as the system does: a posted WM_HOTKEY.
    void Press() { PostMessageW(main_, WM_HOTKEY, 0, kDefaultHotkeyParam); }
    // Waits until the switch is over: the slide show in that state and the curtain hidden.
    bool WaitSwitched(bool slideShown, DWORD timeoutMs = 10000);
    // Presses and waits (10 s at most) until `switched`; returns the time that took, and sets
    // *curtainOver when the curtain stood over `covered` on the way.
    DWORD TimedPress(const std::function<bool()>& switched, const RECT& covered, bool* curtainOver);
    // The tray icon's callback as the shell sends it, with the mouse message in lParam.
    void NotifyTray(LPARAM mouse) { PostMessageW(main_, WM_USER + 1, 0, mouse); }
    // A right-button press on the icon; the menu window once it shows, or null.
    HWND OpenTrayMenu();
    // The Configuration command; the dialog once its controls are there, or null.
    HWND OpenConfigDialog();
    bool SlideShown() const { return IsWindowVisible(slide_) != FALSE; }
    void EndVeilcast();

    std::wstring folder_;
    Process standIn_;
    Process veilcast_;
    HWND slide_ = nullptr;
    HWND frame_ = nullptr;
    HWND main_ = nullptr;
};

}  // namespace e2e
