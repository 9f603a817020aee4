#include "e2e/resource_reader.h"

#include <gtest/gtest.h>

#include "e2e/e2e_support.h"

namespace e2e {

std::wstring ProgramFolder() {
    std::wstring path = EnvironmentValue(L"VEILCAST_PROGRAMS");
    if (path.empty()) return BinFolder();
    if (path.back() != L'\\') path += L'\\';
    return path;
}

Module::Module(const wchar_t* name)
    : handle(LoadLibraryExW((ProgramFolder() + name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

Module::~Module() { FreeLibrary(handle); }

Bytes Resource(HMODULE module, LPCWSTR type, int id, WORD language) {
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    if (!found) return {};
    const unsigned char* data =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    return Bytes(data, data + SizeofResource(module, found));
}

std::vector<MenuItem> ReadMenu(const Bytes& menu) {
    Reader reader{menu};
    EXPECT_EQ(reader.Dword(), 0u) << "plain MENU header";
    std::vector<MenuItem> items;
    while (reader.at < menu.size()) {
        MenuItem item{reader.Word(), 0, L""};
        if (!(item.flags & MF_POPUP)) item.id = reader.Word();
        item.text = reader.Text();
        items.push_back(item);
    }
    return items;
}

DialogTemplate ReadDialog(const Bytes& dialog) {
    DialogTemplate t = {};
    if (dialog.size() < 26) return t;
    Reader r{dialog};
    t.version = r.Word();
    t.signature = r.Word();
    t.helpId = r.Dword();
    t.exStyle = r.Dword();
    t.style = r.Dword();
    WORD count = r.Word();
    t.x = static_cast<short>(r.Word());
    t.y = static_cast<short>(r.Word());
    t.cx = static_cast<short>(r.Word());
    t.cy = static_cast<short>(r.Word());
    t.menu = r.NameOrOrdinal();
    t.windowClass = r.NameOrOrdinal();
    t.caption = r.Text();
    t.points = r.Word();
    t.weight = r.Word();
    t.italic = dialog[r.at];
    t.charset = dialog[r.at + 1];
    r.at += 2;
    t.font = r.Text();
    // A resource compiler may store a standard class by name or by its ordinal.
    const std::map<std::wstring, std::wstring> ordinals = {
        {L"#128", L"BUTTON"}, {L"#130", L"STATIC"}, {L"#133", L"COMBOBOX"}};
    for (WORD i = 0; i < count && r.at < dialog.size(); ++i) {
        DialogControl c = {};
        r.AlignDword();
        c.helpId = r.Dword();
        c.exStyle = r.Dword();
        c.style = r.Dword();
        c.x = static_cast<short>(r.Word());
        c.y = static_cast<short>(r.Word());
        c.cx = static_cast<short>(r.Word());
        c.cy = static_cast<short>(r.Word());
        c.id = static_cast<int>(r.Dword());
        c.className = r.NameOrOrdinal();
        if (ordinals.count(c.className)) c.className = ordinals.at(c.className);
        c.text = r.NameOrOrdinal();
        c.creationData = r.Word();
        t.controls.push_back(c);
    }
    EXPECT_LE(r.at, dialog.size());
    return t;
}

std::map<int, std::wstring> ReadStringBlock(HMODULE module, int block, WORD language) {
    Bytes bytes = Resource(module, RT_STRING, block, language);
    std::map<int, std::wstring> strings;
    Reader reader{bytes};
    for (int id = (block - 1) * 16; id < block * 16 && reader.at + 2 <= bytes.size(); ++id) {
        WORD length = reader.Word();
        std::wstring text;
        for (WORD i = 0; i < length && reader.at + 2 <= bytes.size(); ++i) {
            text += static_cast<wchar_t>(reader.Word());
        }
        if (length) strings[id] = text;
    }
    return strings;
}

static BOOL CALLBACK AddBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR blocks) {
    if (IS_INTRESOURCE(name)) {
        reinterpret_cast<std::vector<int>*>(blocks)->push_back(
            static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    }
    return TRUE;
}

std::map<int, std::wstring> ReadTexts(HMODULE module, WORD language) {
    std::vector<int> blocks;
    EnumResourceNamesW(module, RT_STRING, AddBlock, reinterpret_cast<LONG_PTR>(&blocks));
    std::map<int, std::wstring> texts;
    for (int block : blocks) {
        if (block == kTitleAndClassBlock) continue;
        for (const auto& [id, text] : ReadStringBlock(module, block, language)) texts[id] = text;
    }
    return texts;
}

std::wstring Substitute(std::wstring format, const std::vector<std::wstring>& values) {
    size_t at = 0;
    for (const std::wstring& value : values) {
        at = format.find(L"%s", at);
        if (at == std::wstring::npos) break;
        format.replace(at, 2, value);
        at += value.size();
    }
    return format;
}

}  // namespace e2e
