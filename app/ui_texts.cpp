#include "app/ui_texts.h"

#include <strsafe.h>

#include "app/resource.h"
#include "app/ui_language.h"

namespace {

struct LanguageList {
    LANGID languages[32];
    size_t count;
};

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR data) {
    LanguageList* list = reinterpret_cast<LanguageList*>(data);
    if (list->count < ARRAYSIZE(list->languages)) list->languages[list->count++] = language;
    return TRUE;
}

// The resource in the chosen language, else in English.
HRSRC FindTextResource(LPCWSTR type, LPCWSTR name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceExW(module, type, name, TextLanguage());
    return found ? found : FindResourceExW(module, type, name, kEnglishTexts);
}

const void* ResourceData(HRSRC resource, DWORD* size) {
    HMODULE module = GetModuleHandleW(nullptr);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    if (!loaded) return nullptr;
    *size = SizeofResource(module, resource);
    return LockResource(loaded);
}

const wchar_t* FindString(LANGID language, UINT id, size_t* length) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC block = FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), language);
    DWORD size = 0;
    const void* data = ResourceData(block, &size);
    if (!data) return nullptr;
    const wchar_t* text =
        FindBlockString(static_cast<const wchar_t*>(data), size / sizeof(wchar_t), id % 16, length);
    return text && *length > 0 ? text : nullptr;
}

}  // namespace

// Every language has the tray menu, so its languages are the program's languages.
LANGID TextLanguage() {
    LanguageList list = {};
    EnumResourceLanguagesW(GetModuleHandleW(nullptr), RT_MENU, MAKEINTRESOURCEW(IDR_TRAYMENU),
                           AddLanguage, reinterpret_cast<LONG_PTR>(&list));
    return ChooseTextLanguage(GetUserDefaultUILanguage(), list.languages, list.count);
}

bool LoadText(UINT id, wchar_t* text, size_t capacity) {
    size_t length = 0;
    const wchar_t* found = FindString(TextLanguage(), id, &length);
    if (!found) found = FindString(kEnglishTexts, id, &length);
    if (!found) {
        if (capacity > 0) text[0] = L'\0';
        return false;
    }
    // Cut to the capacity when longer: the beginning is kept, always terminated.
    StringCchCopyNW(text, capacity, found, length);
    return true;
}

HMENU LoadTextMenu(UINT id) {
    DWORD size = 0;
    const void* menu = ResourceData(FindTextResource(RT_MENU, MAKEINTRESOURCEW(id)), &size);
    return menu ? LoadMenuIndirectW(menu) : nullptr;
}

INT_PTR TextDialogBox(UINT id, HWND owner, DLGPROC procedure) {
    DWORD size = 0;
    const void* dialog = ResourceData(FindTextResource(RT_DIALOG, MAKEINTRESOURCEW(id)), &size);
    if (!dialog) return -1;
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), static_cast<LPCDLGTEMPLATEW>(dialog),
                                   owner, procedure, 0);
}
