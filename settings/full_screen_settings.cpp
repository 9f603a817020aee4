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
// The class as the file holds it: quoted, each character at most six ("\\u0000").
constexpr DWORD kStoredClassCapacity = (kRecordClassCapacity - 1) * 6 + 3;

// The file's functions drop spaces and one pair of quotes around a value, and an ANSI file
// keeps only the letters of its code page: the class goes in quotes, with a backslash and every
// character outside printable ASCII written as "\uXXXX" (a backslash alone as "\\").
static void StoreClassName(const wchar_t* className, wchar_t* stored, size_t capacity) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    size_t used = 0;
    stored[used++] = L'"';
    for (const wchar_t* c = className; *c != L'\0' && used + 8 <= capacity; ++c) {
        if (*c == L'\\') {
            stored[used++] = L'\\';
            stored[used++] = L'\\';
        } else if (*c >= 0x20 && *c <= 0x7E) {
            stored[used++] = *c;
        } else {
            stored[used++] = L'\\';
            stored[used++] = L'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                stored[used++] = kDigits[(*c >> shift) & 0xF];
        }
    }
    stored[used++] = L'"';
    stored[used] = L'\0';
}

static int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// The reverse; a backslash that starts no escape stays as it is (a record from before escapes).
static void ReadStoredClassName(const wchar_t* stored, wchar_t* className, size_t capacity) {
    size_t used = 0;
    for (const wchar_t* c = stored; *c != L'\0' && used + 1 < capacity; ++c) {
        if (c[0] == L'\\' && c[1] == L'\\') {
            className[used++] = L'\\';
            ++c;
            continue;
        }
        if (c[0] == L'\\' && c[1] == L'u') {
            int value = 0;
            int i = 0;
            for (; i < 4 && HexDigit(c[2 + i]) >= 0; ++i) value = value * 16 + HexDigit(c[2 + i]);
            if (i == 4) {
                className[used++] = static_cast<wchar_t>(value);
                c += 5;
                continue;
            }
        }
        className[used++] = *c;
    }
    className[used] = L'\0';
}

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
    wchar_t stored[kStoredClassCapacity];
    GetPrivateProfileStringW(kRecordSection, kClassKey, L"", stored, kStoredClassCapacity, path);
    ReadStoredClassName(stored, record->className, kRecordClassCapacity);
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

static bool SameRecord(const HiddenWindowRecord& a, const HiddenWindowRecord& b) {
    return a.window == b.window && a.processId == b.processId &&
           a.processStarted == b.processStarted && lstrcmpW(a.className, b.className) == 0;
}

bool WriteHiddenWindowRecord(const wchar_t* path, const HiddenWindowRecord& record) {
    if (path[0] == L'\0') return false;
    wchar_t stored[kStoredClassCapacity];
    StoreClassName(record.className, stored, kStoredClassCapacity);
    bool written = WriteNumber(path, kWindowKey, reinterpret_cast<UINT_PTR>(record.window)) &&
                   WriteNumber(path, kProcessKey, record.processId) &&
                   WriteNumber(path, kStartedKey, record.processStarted) &&
                   WritePrivateProfileStringW(kRecordSection, kClassKey, stored, path) != FALSE;
    if (!written) return false;
    // A full disk can cut the file short while every call reports success, and the system may
    // answer from its copy in memory: that copy goes first, and the file is read back.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, path);
    HiddenWindowRecord readBack = {};
    return ReadHiddenWindowRecord(path, &readBack) && SameRecord(readBack, record);
}

bool EraseHiddenWindowRecord(const wchar_t* path) {
    if (path[0] == L'\0') return false;
    return WritePrivateProfileStringW(kRecordSection, nullptr, nullptr, path) != FALSE;
}
