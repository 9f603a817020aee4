#include "tray/tray_texts.h"

#include <windows.h>
#include <shellapi.h>
#include <strsafe.h>

#include "app/resource.h"
#include "app/ui_texts.h"

// Truncation is expected here: StringCch* cut the text and keep it terminated.

HotkeyNotice ChooseHotkeyNotice(bool held, bool unsaved) {
    if (!held) return HotkeyNotice::Unavailable;
    return unsaved ? HotkeyNotice::Unsaved : HotkeyNotice::Ready;
}

// Formats hold one %s or two, the same in every language: a name goes in as text only.
static void FormatText(wchar_t* text, size_t capacity, UINT formatId, const wchar_t* first,
                       const wchar_t* second = nullptr) {
    wchar_t format[kTrayFormatCapacity];
    LoadText(formatId, format, ARRAYSIZE(format));
    StringCchPrintfW(text, capacity, format, first, second);
}

void FormatTrayTip(wchar_t* tip, size_t capacity, const wchar_t* title, const wchar_t* hotkeyName,
                   HotkeyNotice notice) {
    UINT format = notice == HotkeyNotice::Unavailable ? IDS_TIP_UNAVAILABLE : IDS_TIP_READY;
    FormatText(tip, capacity, format, title, hotkeyName);
}

void FormatBalloonText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName,
                       HotkeyNotice notice) {
    UINT format = IDS_BALLOON_READY;
    if (notice == HotkeyNotice::Unavailable) {
        format = IDS_BALLOON_UNAVAILABLE;
    } else if (notice == HotkeyNotice::Unsaved) {
        format = IDS_BALLOON_UNSAVED;
    }
    FormatText(text, capacity, format, hotkeyName);
}

void FormatBasicUnavailableText(wchar_t* text, size_t capacity, const wchar_t* hotkeyName) {
    FormatText(text, capacity, IDS_BASIC_UNAVAILABLE, hotkeyName);
}

void LoadSwitchOutcomeText(wchar_t* text, size_t capacity, SwitchOutcome outcome) {
    switch (outcome) {
    case SwitchOutcome::NotAnswering:
        LoadText(IDS_NOT_ANSWERING, text, capacity);
        return;
    case SwitchOutcome::NotHidden:
        LoadText(IDS_NOT_HIDDEN, text, capacity);
        return;
    case SwitchOutcome::NotKept:
        LoadText(IDS_NOT_KEPT, text, capacity);
        return;
    case SwitchOutcome::Done:
        break;
    }
    CopyTrayText(text, capacity, L"");
}

DWORD BalloonIconFlags(HotkeyNotice notice) {
    return notice == HotkeyNotice::Ready ? NIIF_NONE : NIIF_WARNING;
}

void CopyTrayText(wchar_t* destination, size_t capacity, const wchar_t* text) {
    StringCchCopyW(destination, capacity, text);
}
