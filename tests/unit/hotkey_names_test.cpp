// The key list and the names and codes the dialog builds from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/hotkey_code.h"
#include "settings/hotkey_setting.h"
#include "settings/key_names.h"

namespace {

TEST(KeyNameTable, EveryRowHasItsNameAndCodeInOrder) {
    struct Row {
        UINT code;
        const wchar_t* name;
    };
    std::vector<Row> expected;
    static const wchar_t* const digits[] = {L"0", L"1", L"2", L"3", L"4",
                                            L"5", L"6", L"7", L"8", L"9"};
    for (UINT i = 0; i < 10; ++i) expected.push_back({0x30 + i, digits[i]});
    static wchar_t letters[26][2];
    for (UINT i = 0; i < 26; ++i) {
        letters[i][0] = static_cast<wchar_t>(L'A' + i);
        expected.push_back({0x41 + i, letters[i]});
    }
    static const wchar_t* const functionKeys[] = {L"F1",  L"F2",  L"F3",  L"F4",  L"F5",  L"F6",
                                                  L"F7",  L"F8",  L"F9",  L"F10", L"F11", L"F12",
                                                  L"F13", L"F14", L"F15", L"F16"};
    for (UINT i = 0; i < 16; ++i) expected.push_back({0x70 + i, functionKeys[i]});
    const Row rest[] = {
        {0x20, L"Space"},      {0x09, L"Tab"},     {0x1B, L"Esc"},     {0x0D, L"Enter"},
        {0x08, L"Backspace"},  {0x2E, L"Delete"},  {0x2D, L"Insert"},  {0x25, L"Left"},
        {0x27, L"Right"},      {0x26, L"Up"},      {0x28, L"Down"},    {0x21, L"Page Up"},
        {0x22, L"Page Down"},  {0x24, L"Home"},    {0x23, L"END"},     {0x2C, L"PrintScreen"},
        {0x91, L"ScrollLock"}, {0x90, L"NumLock"}, {0x14, L"CapsLock"}};
    expected.insert(expected.end(), std::begin(rest), std::end(rest));

    ASSERT_EQ(expected.size(), 71u);
    for (int i = 0; i < kKeyNameCount; ++i) {
        EXPECT_EQ(KeyNameTable[i].virtualKey, expected[i].code) << "row " << i + 1;
        EXPECT_STREQ(KeyNameTable[i].name, expected[i].name) << "row " << i + 1;
        EXPECT_LT(lstrlenW(KeyNameTable[i].name), kKeyNameCapacity);
    }
}

TEST(KeyNameTable, CodesAreDistinct) {
    std::set<UINT> codes;
    for (const KeyName& row : KeyNameTable) codes.insert(row.virtualKey);
    EXPECT_EQ(codes.size(), 71u);
}

// F1 to F16, PrintScreen and ScrollLock; CapsLock and NumLock change their lock at every press.
std::set<std::wstring> KeysThatMayStandAlone() {
    std::set<std::wstring> alone = {L"PrintScreen", L"ScrollLock"};
    for (int i = 1; i <= 16; ++i) alone.insert(L"F" + std::to_wstring(i));
    return alone;
}

TEST(KeyNameTable, OnlyKeysThatTypeMoveAndChangeNothingMayStandAlone) {
    std::set<std::wstring> alone = KeysThatMayStandAlone();
    for (const KeyName& row : KeyNameTable) {
        EXPECT_EQ(KeyMayStandAlone(row.virtualKey), alone.count(row.name) == 1) << row.name;
    }
    // Keys the list does not offer are not asked about, but none of them is let through.
    for (UINT key : {0x00u, 0x2Au, 0x40u, 0x6Fu, 0x80u, 0xFFu}) EXPECT_FALSE(KeyMayStandAlone(key));
}

TEST(KeyNameTable, EveryKeyIsAllowedWithAModifierAndAloneOnlyWhenItMayStandAlone) {
    std::set<std::wstring> alone = KeysThatMayStandAlone();
    const UINT modifierSets[] = {0,           MOD_WIN, MOD_SHIFT,
                                 MOD_CONTROL, MOD_ALT, MOD_WIN | MOD_SHIFT | MOD_CONTROL | MOD_ALT};
    int allowedAlone = 0;
    for (const KeyName& row : KeyNameTable) {
        for (UINT modifiers : modifierSets) {
            bool expected = modifiers != 0 || alone.count(row.name) == 1;
            EXPECT_EQ(KeyChoiceAllowed(modifiers, row.virtualKey), expected)
                << row.name << " with modifiers " << modifiers;
        }
        if (KeyChoiceAllowed(0, row.virtualKey)) ++allowedAlone;
    }
    EXPECT_EQ(allowedAlone, 18);
    EXPECT_FALSE(KeyChoiceAllowed(0, VK_CAPITAL));
    EXPECT_FALSE(KeyChoiceAllowed(0, VK_NUMLOCK));
    EXPECT_TRUE(KeyChoiceAllowed(MOD_CONTROL, VK_CAPITAL));
    EXPECT_TRUE(KeyChoiceAllowed(MOD_SHIFT, VK_NUMLOCK));
}

TEST(KeyNameTable, NamesEachOfferedKeyAndNoOther) {
    for (const KeyName& row : KeyNameTable) EXPECT_EQ(KeyNameOf(row.virtualKey), row.name);
    for (UINT key : {0x00u, 0x2Au, 0x40u, 0xFFu}) EXPECT_EQ(KeyNameOf(key), nullptr) << key;
}

TEST(HotkeyCode, AStoredVkPrintIsReadAsThePrintScreenKeyTheKeyboardSends) {
    const struct {
        int stored;
        int read;
    } cases[] = {{0x32A, 0x32C},   {0x2A, 0x2C},   {0x1032A, 0x1032C},
                 {0x2C, 0x2C},     {0x32C, 0x32C}, {0x0C48, 0x0C48},
                 {0x2A00, 0x2A00}, {-1, -1},       {-214, -212}};  // -214 is 0xFFFFFF2A
    for (const auto& c : cases) EXPECT_EQ(WithPrintScreenAsSent(c.stored), c.read) << c.stored;
}

TEST(HotkeyCode, BuildsAndSplitsTheExamples) {
    const struct {
        UINT modifiers;
        UINT key;
        int code;
    } cases[] = {{MOD_WIN | MOD_SHIFT, 0x48, 3144},
                 {MOD_CONTROL | MOD_ALT, 0x74, 884},
                 {MOD_ALT, 0x20, 288},
                 {0, 0x78, 120}};
    for (const auto& c : cases) {
        EXPECT_EQ(MakeHotkeyCode(c.modifiers, c.key), c.code);
        EXPECT_EQ(HotkeyModifiers(c.code), c.modifiers);
        EXPECT_EQ(HotkeyVirtualKey(c.code), c.key);
    }
    EXPECT_EQ(HotkeyModifiers(-1), 0xFFu);
    EXPECT_EQ(HotkeyVirtualKey(-1), 0xFFu);
    EXPECT_EQ(HotkeyModifiers(3144 + 65536), 0x0Cu);
}

TEST(ComposeHotkeyDisplayName, ModifiersInFixedOrderThenTheKey) {
    const struct {
        UINT modifiers;
        const wchar_t* key;
        const wchar_t* expected;
    } cases[] = {
        {MOD_WIN | MOD_SHIFT, L"H", L"Win + Shift + H"},
        {MOD_CONTROL | MOD_ALT, L"F5", L"Ctrl + Alt + F5"},
        {MOD_ALT, L"Space", L"Alt + Space"},
        {0, L"F9", L"F9"},
        {MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN, L"END", L"Win + Shift + Ctrl + Alt + END"},
        {MOD_ALT | MOD_WIN, L"PrintScreen", L"Win + Alt + PrintScreen"},
        {MOD_SHIFT | MOD_CONTROL, L"Page Up", L"Shift + Ctrl + Page Up"},
    };
    for (const auto& c : cases) {
        lstrcpyW(g_hotkeySetting.hotkeyDisplayName, L"previous name");
        ComposeHotkeyDisplayName(c.modifiers, c.key);
        EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, c.expected);
    }
}

TEST(NameHotkeyCode, ComposesAsTheDialogDoesOrKeepsTheDefaultForAKeyOutsideTheList) {
    const struct {
        int code;
        const wchar_t* expected;
    } cases[] = {{120, L"F9"},
                 {812, L"Ctrl + Alt + PrintScreen"},
                 {884, L"Ctrl + Alt + F5"},
                 {288, L"Alt + Space"},
                 {0xF23, L"Win + Shift + Ctrl + Alt + END"},
                 {0x10C43, L"Win + Shift + C"},
                 {0xF078, L"F9"},  // bits 12-15 have no box in the dialog
                 {0x0C40, L"Win + Shift + H"},
                 {-1, L"Win + Shift + H"}};
    for (const auto& c : cases) {
        lstrcpyW(g_hotkeySetting.hotkeyDisplayName, L"previous name");
        NameHotkeyCode(c.code);
        EXPECT_STREQ(g_hotkeySetting.hotkeyDisplayName, c.expected) << c.code;
    }
}

}  // namespace
