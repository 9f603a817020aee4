// Finding the presentation application's windows and switching its slide show.
#pragma once

#include <windows.h>

#include "switching/switch_outcome.h"
#include "switching/switch_target.h"

// The first "screenClass" window that is not a presenter view, else the fallback class's
// window, else the first PDF viewer window in presentation or full-screen mode (no caption),
// from one listing of the top-level windows. The result may be no window: callers test it with
// IsWindow.
HWND FindSlideShowWindow();

// One press of the hotkey (`switched`, when given, receives the window it acted on): hides a shown
// slide show or shows a hidden one behind the fade. A program that does not answer is left alone;
// the outcome says so, and whether a hide failed. A slide show that another program covers is
// brought back in front, unless the intent is a hide (a script's /hide means a hide).
SwitchOutcome ToggleSlideShow(HWND* switched = nullptr, SwitchIntent intent = SwitchIntent::Press);

// Fades the main window in (shown, on top, alpha 0 to 240) or out (255 to 15, then hidden).
void FadeOverlay(bool fadeIn);
// The fade-out over a slide show that has just been shown: the curtain is put back above it,
// without activating it, at every step.
void FadeOverlayOutOnTop();

// Long enough for a busy program, short enough that the presenter is told at once.
constexpr UINT kAnswerTimeoutMs = 500;

// Helpers that both editions switch with.
HWND FindWindowOfEitherClass(const wchar_t* firstChoice, const wchar_t* fallback);
// Minimises, without activating, each of `frames` that is on screen and belongs to the slide
// show's process, with `showWindow` (at once or without waiting).
void MinimiseFramesAmong(HWND slideShow, const HWND* frames, int count,
                         void (*showWindow)(HWND, int));
// The same for every top-level window of either class, found by a listing of its own.
void MinimiseFramesOfSlideShow(HWND slideShow, const wchar_t* frameClass,
                               const wchar_t* fallbackClass, void (*showWindow)(HWND, int));
// Visible and not minimised: what the audience can see.
bool IsShownOnScreen(HWND window);
// Visible but cloaked by the desktop window manager (on another virtual desktop, or a suspended
// app's): not on screen, and neither hidden nor minimised either, so no rule takes it. A hidden
// window is never on another desktop here, so that what Veilcast hid always comes back.
bool IsOnAnotherDesktop(HWND window);
// Wait, answering sent messages, until the window is shown on screen (or hidden), or the
// deadline on platform::Now() passes; false then, and for a window that has gone away.
bool WaitUntilShown(HWND window, DWORD deadline);
bool WaitUntilHidden(HWND window, DWORD deadline);
// Asks the window's own thread to carry out the show command, without waiting for it; every
// command Veilcast gives a slide show goes this way, so that its own are told from others'.
void AskShowCommand(HWND window, int command);
// SW_SHOWNOACTIVATE for a minimised slide show (restored), SW_SHOWNA for any other: neither
// activates it.
int ShowCommandFor(HWND slideShow);
// At exit: a slide show left hidden is shown again (restored when it was minimised) and
// brought forward.
void ShowSlideShowIfHidden(HWND slideShow);
// The same at the program's or the session's end, and one still on screen is asked to show
// too, without activation: a hide its program was asked and has not carried out yet (a slow
// one) then comes before that show instead of after Veilcast has gone.
void AskBackAtTheEnd(HWND slideShow);
