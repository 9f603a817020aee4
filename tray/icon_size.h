// The tray icon's size at the system's scale.
#pragma once

#include <windows.h>

// The side in pixels of the small icon the shell draws at `dpi`, as the system scales its own
// small-icon metric: 16 at 100 %, 20 at 125 %, 24 at 150 %, 32 at 200 %. A DPI that could not be
// read counts as 100 %.
constexpr int SmallIconSizeAt(UINT dpi) {
    return dpi == 0 ? 16 : static_cast<int>((16 * dpi + 48) / 96);
}
