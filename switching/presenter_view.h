#pragma once

// True when the title ends in "Presenter View", compared case-sensitively. A title shorter
// than the suffix never matches.
bool IsPresenterViewTitle(const wchar_t* title);
