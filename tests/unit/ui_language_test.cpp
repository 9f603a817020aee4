// The choice of the texts' language, and the texts read from this program's own resources
// (the full edition's script is linked in, every language with it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "app/ui_language.h"
#include "app/ui_texts.h"

namespace {

// The languages the resource scripts hold, English under 1041 among them.
const LANGID kAvailable[] = {
    kEnglishTexts,
    MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL),
    MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL),
    MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN),
    MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED),
    MAKELANGID(LANG_KOREAN, SUBLANG_NEUTRAL),
};

struct ChoiceCase {
    const char* what;
    LANGID display;
    LANGID chosen;
};

const ChoiceCase kChoices[] = {
    {"German (Germany): the primary language", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN),
     MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL)},
    {"German (Austria) too", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN),
     MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL)},
    {"French (Canada)", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN),
     MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL)},
    {"Portuguese (Brazil): itself", MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN),
     MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN)},
    {"Portuguese (Portugal): no translation of its own",
     MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE), kEnglishTexts},
    {"Chinese (PRC): itself", MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED),
     MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)},
    {"Chinese (Taiwan): never the simplified script",
     MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), kEnglishTexts},
    {"Korean", MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN), MAKELANGID(LANG_KOREAN, SUBLANG_NEUTRAL)},
    {"English (US)", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kEnglishTexts},
    {"Swedish", MAKELANGID(LANG_SWEDISH, SUBLANG_SWEDISH), kEnglishTexts},
    {"Japanese: the English set stands under its number",
     MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), kEnglishTexts},
    {"neutral", MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), kEnglishTexts},
};

TEST(TextLanguage, DisplayLanguageThenItsPrimaryLanguageThenEnglish) {
    for (const ChoiceCase& c : kChoices) {
        EXPECT_EQ(ChooseTextLanguage(c.display, kAvailable, std::size(kAvailable)), c.chosen)
            << c.what;
    }
    EXPECT_EQ(ChooseTextLanguage(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), nullptr, 0),
              kEnglishTexts);
}

// A block of three strings: "ab", none, "xyz" (and no more).
const wchar_t kBlock[] = {2, L'a', L'b', 0, 3, L'x', L'y', L'z'};

TEST(TextLanguage, BlockStringsAreFoundByTheirLengthsAndNeverReadPastTheBlock) {
    size_t length = 99;
    const wchar_t* text = FindBlockString(kBlock, std::size(kBlock), 0, &length);
    ASSERT_TRUE(text);
    EXPECT_EQ(std::wstring(text, length), L"ab");
    text = FindBlockString(kBlock, std::size(kBlock), 1, &length);
    ASSERT_TRUE(text);
    EXPECT_EQ(length, 0u);
    text = FindBlockString(kBlock, std::size(kBlock), 2, &length);
    ASSERT_TRUE(text);
    EXPECT_EQ(std::wstring(text, length), L"xyz");
    EXPECT_FALSE(FindBlockString(kBlock, std::size(kBlock), 3, &length)) << "past the end";
    // A length that runs past the block's end: a damaged block, not read.
    const wchar_t damaged[] = {5, L'a', L'b'};
    EXPECT_FALSE(FindBlockString(damaged, std::size(damaged), 0, &length));
}

TEST(TextLanguage, TextsAreCutToTheirCapacityAndAMissingOneIsEmpty) {
    // This test's display language has no translation: the English set.
    wchar_t text[256] = L"#";
    EXPECT_TRUE(LoadText(IDS_TIP_READY, text, std::size(text)));
    EXPECT_STREQ(text, L"%s (Hotkey is %s)");
    wchar_t shortText[6];
    EXPECT_TRUE(LoadText(IDS_TIP_READY, shortText, std::size(shortText)));
    EXPECT_STREQ(shortText, L"%s (H");
    EXPECT_FALSE(LoadText(149, text, std::size(text)));
    EXPECT_STREQ(text, L"");
}

}  // namespace
