// Every language of both programs, read from the files as data: each has every text of the
// English set with the same placeholders, short enough for the buffer it goes into, and the
// menus and the dialog of the English set with only their texts and geometry changed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/resource.h"
#include "e2e/resource_reader.h"

namespace e2e {
namespace {

// The conversion specifications in order ("%s", "%d"...); "%%" is a plain percent sign.
std::vector<std::wstring> Placeholders(const std::wstring& format) {
    std::vector<std::wstring> found;
    for (size_t at = format.find(L'%'); at != std::wstring::npos; at = format.find(L'%', at)) {
        size_t end = at + 1;
        while (end < format.size() && !iswalpha(format[end]) && format[end] != L'%') ++end;
        if (end < format.size() && format[end] != L'%')
            found.push_back(format.substr(at, end - at + 1));
        at = end + 1;
    }
    return found;
}

// The longest name the dialog composes (its longest key name with every modifier), the title,
// and Basic's fixed hotkey.
const std::wstring kLongestName = L"Win + Shift + Ctrl + Alt + PrintScreen";

struct Capacity {
    int id;
    size_t characters;  // terminator included: the member or buffer it is copied into
    std::vector<std::wstring> values;
};
const Capacity kCapacities[] = {
    {IDS_TIP_READY, 128, {L"Veilcast", kLongestName}},
    {IDS_TIP_UNAVAILABLE, 128, {L"Veilcast", kLongestName}},
    {IDS_BALLOON_READY, 256, {kLongestName}},
    {IDS_BALLOON_UNAVAILABLE, 256, {kLongestName}},
    {IDS_BALLOON_UNSAVED, 256, {kLongestName}},
    {IDS_BASIC_UNAVAILABLE, 256, {L"Win + H"}},
    {IDS_NOT_ANSWERING, 256, {}},  // the balloon, and the notice that reads it back
    {IDS_NOT_HIDDEN, 256, {}},
    {IDS_NOT_KEPT, 256, {}},
    {IDS_KEY_ALONE, 256, {}},
    {IDS_SAVED_FOR_PRESENTER,
     256,
     {kLongestName, L"C:\\Users\\Presenter\\AppData\\Roaming\\Veilcast\\Veilcast.exe.ini"}},
    {IDS_USAGE, 2048, {}},  // the command line's usage, in a message box
};

TEST(Resources, EveryLanguageHasEveryTextWithItsPlaceholdersWithinItsCapacity) {
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        Module module(program);
        ASSERT_TRUE(module.handle);
        std::map<int, std::wstring> english = ReadTexts(module.handle, kJapanese);
        ASSERT_FALSE(english.empty());
        for (const Translation& translation : kTranslations) {
            SCOPED_TRACE(translation.name);
            std::map<int, std::wstring> texts = ReadTexts(module.handle, translation.language);
            std::set<int> ids, englishIds;
            for (const auto& entry : texts) ids.insert(entry.first);
            for (const auto& entry : english) englishIds.insert(entry.first);
            EXPECT_EQ(ids, englishIds) << program;
            for (const auto& [id, englishText] : english) {
                SCOPED_TRACE(id);
                const std::wstring& text = texts[id];
                EXPECT_NE(text, englishText) << "not translated";
                EXPECT_EQ(Placeholders(text), Placeholders(englishText));
            }
        }
        // Whole, not cut: English's too.
        std::vector<std::pair<std::string, std::map<int, std::wstring>>> all = {
            {"English", english}};
        for (const Translation& translation : kTranslations) {
            all.push_back({translation.name, ReadTexts(module.handle, translation.language)});
        }
        for (const auto& [name, texts] : all) {
            for (const Capacity& capacity : kCapacities) {
                auto text = texts.find(capacity.id);
                if (text == texts.end()) continue;  // a text this program does not have
                std::wstring shown = Substitute(text->second, capacity.values);
                EXPECT_LT(shown.size(), capacity.characters)
                    << name << ", string " << capacity.id << ": " << shown.size() << " characters";
                // A format is loaded into a buffer of its own before it is filled in.
                if (!capacity.values.empty()) {
                    EXPECT_LT(text->second.size(), 256u) << "the format's own buffer";
                }
            }
        }
    }
}

TEST(Resources, PlaceholdersAreReadAsTheFormattingDoes) {
    EXPECT_EQ(Placeholders(L"%s (Hotkey is %s)"), (std::vector<std::wstring>{L"%s", L"%s"}));
    EXPECT_EQ(Placeholders(L"100%% of %d %-5s"), (std::vector<std::wstring>{L"%d", L"%-5s"}));
    EXPECT_EQ(Placeholders(L"none"), std::vector<std::wstring>{});
}

// One & in each item, none doubled: the menu is driven by its keys.
int Mnemonics(const std::wstring& text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (i + 1 < text.size() && text[i + 1] == L'&') {
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

wchar_t Mnemonic(const std::wstring& text) {
    size_t at = text.find(L'&');
    return at == std::wstring::npos || at + 1 >= text.size() ? 0 : towlower(text[at + 1]);
}

TEST(Resources, EveryLanguageHasTheMenusAndTheDialogOfEnglish) {
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        Module module(program);
        ASSERT_TRUE(module.handle);
        std::vector<MenuItem> english =
            ReadMenu(Resource(module.handle, RT_MENU, IDR_TRAYMENU, kJapanese));
        for (const Translation& translation : kTranslations) {
            SCOPED_TRACE(translation.name);
            std::vector<MenuItem> menu =
                ReadMenu(Resource(module.handle, RT_MENU, IDR_TRAYMENU, translation.language));
            ASSERT_EQ(menu.size(), english.size()) << program;
            std::set<wchar_t> keys;
            for (size_t i = 0; i < menu.size(); ++i) {
                EXPECT_EQ(menu[i].flags, english[i].flags);
                EXPECT_EQ(menu[i].id, english[i].id);
                EXPECT_EQ(Mnemonics(menu[i].text), 1) << menu[i].text.size();
                if (i > 0) EXPECT_TRUE(keys.insert(Mnemonic(menu[i].text)).second) << "twice";
            }
        }
    }
    Module veilcast(L"Veilcast.exe");
    DialogTemplate english =
        ReadDialog(Resource(veilcast.handle, RT_DIALOG, IDD_CONFIG, kJapanese));
    ASSERT_FALSE(english.controls.empty());
    for (const Translation& translation : kTranslations) {
        SCOPED_TRACE(translation.name);
        DialogTemplate dialog =
            ReadDialog(Resource(veilcast.handle, RT_DIALOG, IDD_CONFIG, translation.language));
        EXPECT_EQ(dialog.style, english.style);
        EXPECT_EQ(dialog.exStyle, english.exStyle);
        EXPECT_EQ(dialog.font, english.font);
        EXPECT_EQ(dialog.points, english.points);
        EXPECT_NE(dialog.caption.find(L"Veilcast"), std::wstring::npos);
        ASSERT_EQ(dialog.controls.size(), english.controls.size());
        for (size_t i = 0; i < dialog.controls.size(); ++i) {
            const DialogControl& c = dialog.controls[i];
            const DialogControl& e = english.controls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(c.id, e.id);
            EXPECT_EQ(c.className, e.className);
            EXPECT_EQ(c.style, e.style);
            EXPECT_EQ(c.exStyle, e.exStyle);
            EXPECT_EQ(c.text.empty(), e.text.empty());
            // Key names stay as they are.
            if (e.id >= IDC_WIN && e.id <= IDC_ALT) EXPECT_EQ(c.text, e.text);
            EXPECT_EQ(c.y, e.y);
            EXPECT_GE(c.x, 0);
            EXPECT_LE(c.x + c.cx, dialog.cx);
            if (c.className != L"COMBOBOX") EXPECT_LE(c.y + c.cy, dialog.cy);
        }
    }
}

}  // namespace
}  // namespace e2e
