// The tray texts and their capacities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <shellapi.h>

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
     std::wstring(15, L't') + L" (Hotkey is " + kName99 + L")", kBalloonOf99,
     std::wstring(15, L't')},
    {"99-character name, 16-character title: closing parenthesis lost", std::wstring(16, L't'),
     kName99, std::wstring(16, L't') + L" (Hotkey is " + kName99, kBalloonOf99,
     std::wstring(16, L't')},
    {"99-character name and title: tip cut at 127", std::wstring(99, L't'), kName99,
     (std::wstring(99, L't') + L" (Hotkey is " + kName99).substr(0, 127), kBalloonOf99,
     std::wstring(63, L't')},
    {"empty name", L"Veilcast", L"", L"Veilcast (Hotkey is )",
     L"Enter hot-key \"\" to Show or Hide Slide-show.", L"Veilcast"},
    {"percent signs shown literally", L"Veilcast", L"%s%n 100%", L"Veilcast (Hotkey is %s%n 100%)",
     L"Enter hot-key \"%s%n 100%\" to Show or Hide Slide-show.", L"Veilcast"},
    {"title over 63 characters in the heading", std::wstring(70, L'T'), L"F9",
     std::wstring(70, L'T') + L" (Hotkey is F9)",
     L"Enter hot-key \"F9\" to Show or Hide Slide-show.", std::wstring(63, L'T')},
};

TEST(TrayTexts, EachTextKeepsItsBeginningWithinItsCapacity) {
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Formatted(kTip,
                            [&](wchar_t* b, size_t n) {
                                FormatTrayTip(b, n, c.title.c_str(), c.name.c_str(),
                                              HotkeyNotice::Ready);
                            }),
                  c.tip);
        EXPECT_EQ(Formatted(kBalloon,
                            [&](wchar_t* b, size_t n) {
                                FormatBalloonText(b, n, c.name.c_str(), HotkeyNotice::Ready);
                            }),
                  c.balloon);
        EXPECT_EQ(
            Formatted(kHeading, [&](wchar_t* b, size_t n) { CopyTrayText(b, n, c.title.c_str()); }),
            c.heading);
    }
}

TEST(TrayTexts, BalloonOf99CharacterNameIsComplete) { EXPECT_EQ(kBalloonOf99.size(), 143u); }

TEST(TrayTexts, ARefusedHotkeyOutranksAnUnsavedOne) {
    EXPECT_EQ(ChooseHotkeyNotice(true, false), HotkeyNotice::Ready);
    EXPECT_EQ(ChooseHotkeyNotice(true, true), HotkeyNotice::Unsaved);
    EXPECT_EQ(ChooseHotkeyNotice(false, false), HotkeyNotice::Unavailable);
    EXPECT_EQ(ChooseHotkeyNotice(false, true), HotkeyNotice::Unavailable);
}

struct NoticeCase {
    const char* what;
    HotkeyNotice notice;
    std::wstring title;
    std::wstring name;
    std::wstring tip;
    std::wstring balloon;
    DWORD flags;
};

const std::wstring kUnavailable99 = L"Hot-key \"" + kName99 +
                                    L"\" cannot be used: another program or Windows holds it. "
                                    L"Choose another one in Configuration.";

const NoticeCase kNoticeCases[] = {
    {"ready: the texts of old, no icon", HotkeyNotice::Ready, L"Veilcast", L"F9",
     L"Veilcast (Hotkey is F9)", L"Enter hot-key \"F9\" to Show or Hide Slide-show.", NIIF_NONE},
    {"unavailable", HotkeyNotice::Unavailable, L"Veilcast", L"Win + Shift + H",
     L"Veilcast (Hotkey Win + Shift + H is not available)",
     L"Hot-key \"Win + Shift + H\" cannot be used: another program or Windows holds it. Choose "
     L"another one in Configuration.",
     NIIF_WARNING},
    {"unavailable, 99-character name: tip cut at 127, balloon whole", HotkeyNotice::Unavailable,
     L"Veilcast", kName99, (L"Veilcast (Hotkey " + kName99 + L" is not available)").substr(0, 127),
     kUnavailable99, NIIF_WARNING},
    {"unavailable, percent signs literal", HotkeyNotice::Unavailable, L"Veilcast", L"%s%n",
     L"Veilcast (Hotkey %s%n is not available)",
     L"Hot-key \"%s%n\" cannot be used: another program or Windows holds it. Choose another one "
     L"in Configuration.",
     NIIF_WARNING},
    {"unsaved: the tooltip stays the normal one", HotkeyNotice::Unsaved, L"Veilcast", L"F9",
     L"Veilcast (Hotkey is F9)",
     L"Hot-key \"F9\" holds until Veilcast ends: the settings file could not be written.",
     NIIF_WARNING},
};

TEST(TrayTexts, EachNoticeHasItsTipBalloonAndIcon) {
    for (const NoticeCase& c : kNoticeCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Formatted(kTip,
                            [&](wchar_t* b, size_t n) {
                                FormatTrayTip(b, n, c.title.c_str(), c.name.c_str(), c.notice);
                            }),
                  c.tip);
        EXPECT_EQ(Formatted(kBalloon,
                            [&](wchar_t* b, size_t n) {
                                FormatBalloonText(b, n, c.name.c_str(), c.notice);
                            }),
                  c.balloon);
        EXPECT_EQ(BalloonIconFlags(c.notice), c.flags);
    }
    EXPECT_LT(kUnavailable99.size(), kBalloon) << "the longest balloon is never cut";
}

}  // namespace
