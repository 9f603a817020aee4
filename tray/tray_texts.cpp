#include "tray/tray_texts.h"

#include <windows.h>
#include <shellapi.h>
#include <strsafe.h>

// Truncation is expected here: StringCch* cut the text and keep it terminated.

HotkeyNotice ChooseHotkeyNotice(bool held, bool unsaved) {
    if (!held) return HotkeyNotice::Unavailable;
    return unsaved ? HotkeyNotice::Unsaved : HotkeyNotice::Ready;
}

void FormatTrayTip(wchar_t* tip, size_t capacity, const wchar_t* title, const wchar_t* hotkeyName,
                   HotkeyNotice notice) {
    const wchar_t* format = notice == HotkeyNotice::Unavailable ? L"%s (Hotkey %s is not available)"
                                                                : L"%s (Hotkey is %s)";
    StringCchPrintfW(tip, capacity, format, title, hotkeyName);
}

void FormatBalloonText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName,
                       HotkeyNotice notice) {
    const wchar_t* format = L"Enter hot-key \"%s\" to Show or Hide Slide-show.";
    if (notice == HotkeyNotice::Unavailable) {
        format =
            L"Hot-key \"%s\" cannot be used: another program or Windows holds it. "
            L"Choose another one in Configuration.";
    } else if (notice == HotkeyNotice::Unsaved) {
        format =
            L"Hot-key \"%s\" holds until Veilcast ends: the settings file could not be "
            L"written.";
    }
    StringCchPrintfW(text, capacity, format, hotkeyName);
}

const wchar_t* SwitchOutcomeBalloonText(SwitchOutcome outcome) {
    switch (outcome) {
    case SwitchOutcome::NotAnswering:
        return L"The slide show does not respond, so Veilcast left it as it is. Press the hotkey "
               L"again when it responds.";
    case SwitchOutcome::NotHidden:
        return L"The slide show could not be hidden: the presentation program may run as "
               L"administrator. Start Veilcast the same way.";
    case SwitchOutcome::NotKept:
        return L"The window was not hidden: Veilcast could not keep a record to bring it back. "
               L"The settings file may be held by another program, or the window's program may "
               L"run as administrator.";
    case SwitchOutcome::Done:
        break;
    }
    return L"";
}

DWORD BalloonIconFlags(HotkeyNotice notice) {
    return notice == HotkeyNotice::Ready ? NIIF_NONE : NIIF_WARNING;
}

void CopyTrayText(wchar_t* destination, size_t capacity, const wchar_t* text) {
    StringCchCopyW(destination, capacity, text);
}
