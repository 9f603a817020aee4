#include "settings/full_screen_settings.h"

#include <strsafe.h>

static const wchar_t kSettingsSection[] = L"Veilcast";
static const wchar_t kSwitchKey[] = L"FullScreenWindows";
static const wchar_t kRecordSection[] = L"HiddenWindow";
static const wchar_t kWindowKey[] = L"Window";
static const wchar_t kProcessKey[] = L"Process";
static const wchar_t kStartedKey[] = L"Started";
static const wchar_t kClassKey[] = L"Class";

constexpr DWORD kNumberCapacity = 24;  // any 64-bit number in decimal, and the zero

bool ReadFullScreenWindowsSwitch(const wchar_t* path) {
    if (path[0] == L'\0') return true;
    wchar_t value[kNumberCapacity];
    GetPrivateProfileStringW(kSettingsSection, kSwitchKey, L"", value, kNumberCapacity, path);
    return lstrcmpW(value, L"0") != 0;
}

// A whole decimal number of at most 19 digits (it cannot overflow), nothing before or after it.
static bool ReadNumber(const wchar_t* path, const wchar_t* key, ULONGLONG* number) {
    wchar_t text[kNumberCapacity];
    GetPrivateProfileStringW(kRecordSection, key, L"", text, kNumberCapacity, path);
    ULONGLONG value = 0;
    int digits = 0;
    for (; text[digits] != L'\0'; ++digits) {
        if (digits == 19 || text[digits] < L'0' || text[digits] > L'9') return false;
        value = value * 10 + static_cast<ULONGLONG>(text[digits] - L'0');
    }
    *number = value;
    return digits > 0;
}

bool ReadHiddenWindowRecord(const wchar_t* path, HiddenWindowRecord* record) {
    if (path[0] == L'\0') return false;
    ULONGLONG window = 0, processId = 0, started = 0;
    if (!ReadNumber(path, kWindowKey, &window) || !ReadNumber(path, kProcessKey, &processId) ||
        !ReadNumber(path, kStartedKey, &started)) {
        return false;
    }
    GetPrivateProfileStringW(kRecordSection, kClassKey, L"", record->className,
                             kRecordClassCapacity, path);
    if (window == 0 || record->className[0] == L'\0') return false;
    // Window handles keep to 32 bits, also between 32- and 64-bit programs.
    record->window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(window));
    record->processId = static_cast<DWORD>(processId);
    record->processStarted = started;
    return true;
}

static bool WriteNumber(const wchar_t* path, const wchar_t* key, ULONGLONG number) {
    wchar_t text[kNumberCapacity];
    StringCchPrintfW(text, kNumberCapacity, L"%I64u", number);
    return WritePrivateProfileStringW(kRecordSection, key, text, path) != FALSE;
}

bool WriteHiddenWindowRecord(const wchar_t* path, const HiddenWindowRecord& record) {
    if (path[0] == L'\0') return false;
    bool written =
        WriteNumber(path, kWindowKey, reinterpret_cast<UINT_PTR>(record.window)) &&
        WriteNumber(path, kProcessKey, record.processId) &&
        WriteNumber(path, kStartedKey, record.processStarted) &&
        WritePrivateProfileStringW(kRecordSection, kClassKey, record.className, path) != FALSE;
    return written;
}

bool EraseHiddenWindowRecord(const wchar_t* path) {
    if (path[0] == L'\0') return false;
    return WritePrivateProfileStringW(kRecordSection, nullptr, nullptr, path) != FALSE;
}
