// Reading the programs' resources from their files as data: the built programs, or those
// unpacked from the release ZIP when VEILCAST_PROGRAMS names their folder.
#pragma once

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace e2e {

using Bytes = std::vector<unsigned char>;
constexpr WORD kJapanese = 1041, kEnglishUs = 1033;

// The programs' translations, each under the language Windows names it by; English stands
// under kJapanese.
struct Translation {
    WORD language;
    const char* name;
};
constexpr Translation kTranslations[] = {
    {MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL), "German"},
    {MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL), "French"},
    {MAKELANGID(LANG_SPANISH, SUBLANG_NEUTRAL), "Spanish"},
    {MAKELANGID(LANG_ITALIAN, SUBLANG_NEUTRAL), "Italian"},
    {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN), "Portuguese (Brazil)"},
    {MAKELANGID(LANG_DUTCH, SUBLANG_NEUTRAL), "Dutch"},
    {MAKELANGID(LANG_POLISH, SUBLANG_NEUTRAL), "Polish"},
    {MAKELANGID(LANG_RUSSIAN, SUBLANG_NEUTRAL), "Russian"},
    {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), "Chinese (Simplified)"},
    {MAKELANGID(LANG_KOREAN, SUBLANG_NEUTRAL), "Korean"},
};

std::wstring ProgramFolder();

struct Module {
    explicit Module(const wchar_t* name);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    HMODULE handle;
};

// The resource's bytes; none when the module has no such resource in that language.
Bytes Resource(HMODULE module, LPCWSTR type, int id, WORD language);

// A little-endian reader over a resource.
struct Reader {
    const Bytes& bytes;
    size_t at = 0;
    WORD Word() {
        WORD v;
        std::memcpy(&v, &bytes[at], 2);
        at += 2;
        return v;
    }
    DWORD Dword() {
        DWORD v;
        std::memcpy(&v, &bytes[at], 4);
        at += 4;
        return v;
    }
    std::wstring Text() {
        std::wstring text;
        for (WORD c; (c = Word()) != 0;) text += static_cast<wchar_t>(c);
        return text;
    }
    // A class, menu or title field: 0xFFFF and an ordinal, or a text.
    std::wstring NameOrOrdinal() {
        if (Word() == 0xFFFF) return L"#" + std::to_wstring(Word());
        at -= 2;
        return Text();
    }
    void AlignDword() { at = (at + 3) & ~size_t(3); }
};

struct MenuItem {
    WORD flags;
    WORD id;  // none for a popup
    std::wstring text;
};
std::vector<MenuItem> ReadMenu(const Bytes& menu);

struct DialogControl {
    DWORD helpId, exStyle, style;
    short x, y, cx, cy;
    int id;
    std::wstring className;  // BUTTON, STATIC, COMBOBOX... whether stored by name or ordinal
    std::wstring text;
    WORD creationData;
};
struct DialogTemplate {
    WORD version, signature;
    DWORD helpId, exStyle, style;
    short x, y, cx, cy;
    std::wstring menu, windowClass, caption;
    WORD points, weight;
    BYTE italic, charset;
    std::wstring font;
    std::vector<DialogControl> controls;
};
// A DIALOGEX template (a DIALOGEX with a font, as the resource scripts write it).
DialogTemplate ReadDialog(const Bytes& dialog);

// The non-empty strings of one string table block, by id.
std::map<int, std::wstring> ReadStringBlock(HMODULE module, int block, WORD language);

// The block of the title and the class name (ids 96-111): the same in every language, so under
// 1041 alone.
constexpr int kTitleAndClassBlock = 7;
// Every text the program shows in that language, by id: its strings but the title and the
// class name.
std::map<int, std::wstring> ReadTexts(HMODULE module, WORD language);
// The format with each "%s" replaced by the next value.
std::wstring Substitute(std::wstring format, const std::vector<std::wstring>& values);

}  // namespace e2e
