// The fade's fixed shape: 16 alpha steps, each ending 30 ms after the one before.
#pragma once

#include <windows.h>

constexpr int kFadeSteps = 16;
constexpr int kFadeCounterStep = 16;
constexpr DWORD kFadePauseMs = 30;

// Alpha of step 0..15. The counter starts at 0 (fade-in) or 255 (fade-out) and falls by 16;
// the alpha is its absolute value, so a fade-in climbs 0..240 and a fade-out falls 255..15.
constexpr BYTE FadeAlpha(bool fadeIn, int step) {
    int counter = (fadeIn ? 0 : 255) - step * kFadeCounterStep;
    return static_cast<BYTE>(counter < 0 ? -counter : counter);
}
