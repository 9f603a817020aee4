#include "switching/hidden_window_record.h"

#include <strsafe.h>

#include "app/app_state.h"
#include "platform/show_watch.h"
#include "platform/window_system.h"
#include "settings/full_screen_settings.h"
#include "settings/hotkey_setting.h"
#include "switching/slide_show.h"

static bool g_ruleOn = true;
static bool g_remembered = false;
// The record is kept as a property of the hidden window, not in the settings file.
static bool g_onTheWindow = false;
static HiddenWindowRecord g_record = {};
// The shows of the window that Windows has told since its hide, and those Veilcast asked itself
// (a show, or the undo of a hide that came late): any beyond Veilcast's own were its program's,
// or another's, and the window is no longer Veilcast's to bring back.
static int g_showsTold = 0;
static int g_ownShowsAsked = 0;

// Where no file can be written, the window itself carries the record, and it lasts exactly as
// long as the window. The system lets only a program with at least the window's rights set it
// (UIPI), and such a program could show the window itself. Its value is a mark, no handle to
// free; the name is fixed, so a window closed with the property on leaves at most a reference
// to one atom behind.
static const wchar_t kRecordProperty[] = L"VeilcastHiddenWindow";

namespace {

struct PropertySearch {
    HWND found;
};

BOOL CALLBACK FindWindowWithRecord(HWND window, LPARAM data) {
    PropertySearch& search = *reinterpret_cast<PropertySearch*>(data);
    if (platform::IsWindowVisible(window)) return TRUE;
    if (!platform::ReadWindowProperty(window, kRecordProperty)) return TRUE;
    search.found = window;
    return FALSE;
}

// The record an earlier run left on a hidden window when its settings file could not take it.
bool ReadRecordFromAWindow(HiddenWindowRecord* record) {
    PropertySearch search = {};
    platform::EnumTopLevelWindows(FindWindowWithRecord, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return false;
    record->window = search.found;
    record->processId = platform::WindowProcessId(search.found);
    record->processStarted = platform::ReadProcessStartTime(record->processId);
    platform::ReadClassName(search.found, record->className, kRecordClassCapacity);
    return true;
}

void CountShowTold() { ++g_showsTold; }

// From the hide on, the window's shows are counted afresh.
void WatchTheRecordedWindow() {
    g_showsTold = 0;
    g_ownShowsAsked = 0;
    g_noteShowCommand = NoteShowCommandAsked;
    platform::WatchShows(g_record.window, CountShowTold);
}

bool ShownByAnotherSinceItsHide() { return g_showsTold > g_ownShowsAsked; }

}  // namespace

// Part of a record is none.
static bool WriteRecordTo(const wchar_t* path, const void* record) {
    if (WriteHiddenWindowRecord(path, *static_cast<const HiddenWindowRecord*>(record))) return true;
    EraseHiddenWindowRecord(path);
    return false;
}

void LoadFullScreenSettings() {
    // The presenter may turn the rule off, not on where the administrator turned it off.
    g_ruleOn = ReadFullScreenWindowsSwitch(g_settingsPath) &&
               ReadFullScreenWindowsSwitch(g_besideSettingsPath);
    g_remembered = ReadHiddenWindowRecord(g_settingsPath, &g_record);
    g_onTheWindow = !g_remembered && ReadRecordFromAWindow(&g_record);
    g_remembered = g_remembered || g_onTheWindow;
    // What happened to it while no Veilcast ran is not known: from now on it is.
    if (g_remembered) WatchTheRecordedWindow();
}

bool FullScreenRuleOn() { return g_ruleOn; }

bool RememberHiddenWindow(HWND window) {
    HiddenWindowRecord record = {};
    record.window = window;
    record.processId = platform::WindowProcessId(window);
    record.processStarted = platform::ReadProcessStartTime(record.processId);
    platform::ReadClassName(window, record.className, kRecordClassCapacity);
    // A record that could never hold would not bring the window back.
    if (record.processStarted == 0 || record.className[0] == L'\0') return false;
    g_record = record;
    g_onTheWindow = false;
    // Where the file in force cannot take it, the presenter's own file may.
    g_remembered = WriteSettings(WriteRecordTo, &g_record);
    if (!g_remembered) {
        g_onTheWindow =
            platform::SetWindowProperty(window, kRecordProperty, reinterpret_cast<HANDLE>(1));
        g_remembered = g_onTheWindow;
    }
    if (g_remembered) WatchTheRecordedWindow();
    return g_remembered;
}

void NoteShowCommandAsked(HWND window, int command) {
    if (!g_remembered || window != g_record.window) return;
    if (command != SW_HIDE) {
        ++g_ownShowsAsked;
        return;
    }
    // Whatever was shown before Veilcast's own hide, the window is Veilcast's again once it
    // lands. Shows already raised but not yet told count for nothing from here: they arrive for
    // the watch that is replaced. Veilcast's own shows that have not landed yet still come.
    int stillToCome = g_ownShowsAsked;
    WatchTheRecordedWindow();
    g_ownShowsAsked = stillToCome;
}

void ForgetHiddenWindow() {
    if (!g_remembered) return;
    g_remembered = false;
    platform::StopWatchingShows();
    if (g_onTheWindow) {
        g_onTheWindow = false;
        platform::RemoveWindowProperty(g_record.window, kRecordProperty);
        return;
    }
    EraseHiddenWindowRecord(g_settingsPath);
}

// A handle, and even a process id, can be reused once the program has ended: only the same
// process with the same window class counts. A hand-edited or stale file must not make
// Veilcast show a window it never hid: only one that the full-screen rule could have taken.
static bool IsTheRecordedWindow(const HiddenWindowRecord& record) {
    HWND window = record.window;
    if (!platform::IsWindow(window) || !platform::IsTopLevelWindow(window)) return false;
    if ((platform::ReadWindowStyle(window) & WS_CHILD) != 0) return false;
    if ((platform::ReadWindowExStyle(window) & WS_EX_TOOLWINDOW) != 0) return false;
    if (platform::WindowProcessId(window) != record.processId) return false;
    // A time that cannot be read (0) proves nothing: the process must open and be the same one.
    if (record.processStarted == 0 ||
        platform::ReadProcessStartTime(record.processId) != record.processStarted) {
        return false;
    }
    wchar_t className[kRecordClassCapacity];
    platform::ReadClassName(window, className, kRecordClassCapacity);
    return lstrcmpW(className, record.className) == 0;
}

HWND RememberedHiddenWindow() {
    if (!g_remembered) return nullptr;
    if (IsTheRecordedWindow(g_record) && !platform::IsWindowVisible(g_record.window) &&
        !ShownByAnotherSinceItsHide()) {
        return g_record.window;
    }
    ForgetHiddenWindow();
    return nullptr;
}

void ShowRememberedWindowIfHidden() {
    if (!g_remembered) return;
    HWND window = g_record.window;
    if (!IsTheRecordedWindow(g_record) || ShownByAnotherSinceItsHide()) {
        ForgetHiddenWindow();
        return;
    }
    AskBackAtTheEnd(window);
    // A program that has not shown it yet will: until then a new start can still find it.
    if (platform::IsWindowVisible(window)) ForgetHiddenWindow();
}
