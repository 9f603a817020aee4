#include "switching/presenter_view.h"

#include <windows.h>

#include "switching/window_classes.h"

bool IsPresenterViewTitle(const wchar_t* title) {
    int start = lstrlenW(title) - lstrlenW(kPresenterViewSuffix);
    if (start < 0) start = 0;
    return lstrcmpW(title + start, kPresenterViewSuffix) == 0;
}
