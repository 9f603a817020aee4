// The tray texts and their capacities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tray/tray_texts.h"

namespace {

constexpr size_t kTip = 128, kBalloon = 256, kHeading = 64;

// Formats into a buffer that continues past `capacity` with sentinels, and checks that
// nothing past the member was touched.
template <typename Format>
std::wstring Formatted(size_t capacity, Format format) {
    std::vector<wchar_t> buffer(capacity + 16, L'#');
    format(buffer.data(), capacity);
    for (size_t i = capacity; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], L'#') << "index " << i;
    return std::wstring(buffer.data());
}

struct TextCase {
    const char* what;
    std::wstring title;
    std::wstring name;
    std::wstring tip;
    std::wstring balloon;
    std::wstring heading;
};

const std::wstring kName99(99, L'n');
const std::wstring kBalloonOf99 = L"Enter hot-key \"" + kName99 + L"\" to Show or Hide Slide-show.";

const TextCase kCases[] = {
    {"default", L"Veilcast", L"Win + Shift + H", L"Veilcast (Hotkey is Win + Shift + H)",
     L"Enter hot-key \"Win + Shift + H\" to Show or Hide Slide-show.", L"Veilcast"},
    {"99-character name, 15-character title: tip complete", std::wstring(15, L't'), kName99,
     std::wstring(15, L't') + L" (Hotkey is " + kName99 + L")", kBalloonOf99, std::wstring(15, L't')},
    {"99-character name, 16-character title: closing parenthesis lost", std::wstring(16, L't'), kName99,
     std::wstring(16, L't') + L" (Hotkey is " + kName99, kBalloonOf99, std::wstring(16, L't')},
    {"99-character name and title: tip cut at 127", std::wstring(99, L't'), kName99,
     (std::wstring(99, L't') + L" (Hotkey is " + kName99).substr(0, 127), kBalloonOf99,
     std::wstring(63, L't')},
    {"empty name", L"Veilcast", L"", L"Veilcast (Hotkey is )",
     L"Enter hot-key \"\" to Show or Hide Slide-show.", L"Veilcast"},
    {"percent signs shown literally", L"Veilcast", L"%s%n 100%", L"Veilcast (Hotkey is %s%n 100%)",
     L"Enter hot-key \"%s%n 100%\" to Show or Hide Slide-show.", L"Veilcast"},
    {"title over 63 characters in the heading", std::wstring(70, L'T'), L"F9",
     std::wstring(70, L'T') + L" (Hotkey is F9)", L"Enter hot-key \"F9\" to Show or Hide Slide-show.",
     std::wstring(63, L'T')},
};

TEST(TrayTexts, EachTextKeepsItsBeginningWithinItsCapacity) {
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Formatted(kTip, [&](wchar_t* b, size_t n) { FormatTrayTip(b, n, c.title.c_str(), c.name.c_str()); }),
                  c.tip);
        EXPECT_EQ(Formatted(kBalloon, [&](wchar_t* b, size_t n) { FormatBalloonText(b, n, c.name.c_str()); }),
                  c.balloon);
        EXPECT_EQ(Formatted(kHeading, [&](wchar_t* b, size_t n) { CopyTrayText(b, n, c.title.c_str()); }),
                  c.heading);
    }
}

TEST(TrayTexts, BalloonOf99CharacterNameIsComplete) {
    EXPECT_EQ(kBalloonOf99.size(), 143u);
}

}  // namespace
