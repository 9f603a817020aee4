// The presenter's own notice of a press that could not switch. Current Windows holds balloons
// back while a full-screen program runs or the display is duplicated, so the warning is also
// shown in a small top-most window that never takes the foreground from the slide show.
#pragma once

#include <windows.h>

constexpr const wchar_t* kNoticeClass = L"VeilcastNotice";
constexpr UINT kNoticeShownMs = 8000;

// Shows the text at the bottom right of the presenter's screen (see ChooseNoticeMonitor), in
// place of a notice already shown. It goes after kNoticeShownMs or at a click.
void ShowPresenterNotice(const wchar_t* text, HWND slideShow);
// Exit, or a press that switched: a notice shown is removed.
void RemovePresenterNotice();
