// The resources and headers of both built programs, read from the files as data.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/resource_reader.h"
#include "version.h"

namespace e2e {
namespace {

// Every resource as "type/name" -> its languages.
using Inventory = std::map<std::wstring, std::set<WORD>>;

std::wstring Id(LPCWSTR id) {
    return IS_INTRESOURCE(id) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(id)) : std::wstring(id);
}

struct Walk {
    Inventory* inventory;
    std::wstring type;
};

BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR data) {
    (*reinterpret_cast<Inventory*>(data))[Id(type) + L"/" + Id(name)].insert(language);
    return TRUE;
}
BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR data) {
    EnumResourceLanguagesW(module, type, name, OnLanguage, data);
    return TRUE;
}
BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR data) {
    EnumResourceNamesW(module, type, OnName, data);
    return TRUE;
}

Inventory TakeInventory(HMODULE module) {
    Inventory inventory;
    EnumResourceTypesW(module, OnType, reinterpret_cast<LONG_PTR>(&inventory));
    return inventory;
}

// English (under 1041) and the ten translations.
std::set<WORD> TextLanguages() {
    std::set<WORD> languages = {kJapanese};
    for (const Translation& translation : kTranslations) languages.insert(translation.language);
    return languages;
}
const std::set<WORD> kAllTexts = TextLanguages();

const Inventory kFullInventory = {
    {L"3/1", {kJapanese}},    {L"3/2", {kJapanese}}, {L"3/3", {kJapanese}}, {L"3/4", {kJapanese}},
    {L"3/5", {kJapanese}},    {L"3/6", {kJapanese}}, {L"3/7", {kJapanese}},  // icons
    {L"4/109", kAllTexts},                                                   // menu
    {L"5/129", kAllTexts},                                                   // dialog
    {L"6/7", {kJapanese}},                                                   // strings 96-111
    {L"6/8", kAllTexts},                                                     // strings 112-127
    {L"6/9", kAllTexts},                                                     // strings 128-143
    {L"6/10", kAllTexts},      // strings 144-159: the command line's
    {L"14/107", {kJapanese}},  // icon group
    {L"16/1", {kJapanese}},    // version
    {L"24/1", {kEnglishUs}},   // manifest
};

TEST(Resources, VeilcastHoldsExactlyItsResourcesInTheirLanguages) {
    Module veilcast(L"Veilcast.exe");
    ASSERT_TRUE(veilcast.handle);
    EXPECT_EQ(TakeInventory(veilcast.handle), kFullInventory);
}

TEST(Resources, BasicHoldsIconsStringsMenuAndManifestOnly) {
    Module basic(L"VeilcastBasic.exe");
    ASSERT_TRUE(basic.handle);
    Inventory expected = kFullInventory;
    expected.erase(L"5/129");
    expected.erase(L"6/9");   // the dialog's warning and the full edition's notices
    expected.erase(L"6/10");  // the command line's
    expected.erase(L"16/1");
    EXPECT_EQ(TakeInventory(basic.handle), expected);
}

TEST(Resources, StringTableHoldsTitleAndClassAlone) {
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        Module module(program);
        EXPECT_EQ(ReadStringBlock(module.handle, 7, kJapanese),
                  (std::map<int, std::wstring>{{103, L"Veilcast"}, {109, L"VEILCAST"}}))
            << program;
    }
}

// The tray's sizes between them (20 px at 125 %) are scaled down from the next larger image.
TEST(Resources, IconGroupHasTheSevenImagesInOrderAndBothProgramsShareThem) {
    Module veilcast(L"Veilcast.exe"), basic(L"VeilcastBasic.exe");
    Bytes group = Resource(veilcast.handle, RT_GROUP_ICON, 107, kJapanese);
    ASSERT_EQ(group.size(), 6u + 7 * 14);
    EXPECT_EQ(group, Resource(basic.handle, RT_GROUP_ICON, 107, kJapanese));
    Reader reader{group};
    EXPECT_EQ(reader.Word(), 0);
    EXPECT_EQ(reader.Word(), 1);
    EXPECT_EQ(reader.Word(), 7);
    const int sizes[] = {256, 128, 64, 48, 32, 24, 16};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(sizes[i]);
        int entered = sizes[i] == 256 ? 0 : sizes[i];
        EXPECT_EQ(group[reader.at], entered);
        EXPECT_EQ(group[reader.at + 1], entered);
        EXPECT_EQ(group[reader.at + 2], 0) << "colour count";
        reader.at += 4;
        EXPECT_EQ(reader.Word(), 1) << "planes";
        EXPECT_EQ(reader.Word(), 32) << "bits per pixel";
        DWORD size = reader.Dword();
        WORD id = reader.Word();
        EXPECT_EQ(id, i + 1);
        Bytes image = Resource(veilcast.handle, RT_ICON, id, kJapanese);
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image, Resource(basic.handle, RT_ICON, id, kJapanese));
        if (sizes[i] == 256) {
            const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            ASSERT_GE(image.size(), 26u);
            EXPECT_EQ(std::memcmp(image.data(), png, 8), 0);
            EXPECT_EQ(image[24], 8) << "bits per channel";
            EXPECT_EQ(image[25], 6) << "RGBA";
        } else {
            BITMAPINFOHEADER header;
            ASSERT_GE(image.size(), sizeof(header));
            std::memcpy(&header, image.data(), sizeof(header));
            EXPECT_EQ(header.biWidth, sizes[i]);
            EXPECT_EQ(header.biHeight, 2 * sizes[i]) << "colour rows and mask";
            EXPECT_EQ(header.biBitCount, 32);
            size_t maskRow = ((sizes[i] + 31) / 32) * 4;
            EXPECT_EQ(image.size(), 40 + sizes[i] * sizes[i] * 4 + maskRow * sizes[i]);
        }
    }
}

TEST(Resources, MenusOfBothPrograms) {
    Module veilcast(L"Veilcast.exe"), basic(L"VeilcastBasic.exe");
    std::vector<MenuItem> full = ReadMenu(Resource(veilcast.handle, RT_MENU, 109, kJapanese));
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0].flags, MF_POPUP | MF_END);
    EXPECT_EQ(full[0].text, L"&File");
    EXPECT_EQ(full[1].flags, 0);
    EXPECT_EQ(full[1].id, 32771);
    EXPECT_EQ(full[1].text, L"&Configuration");
    EXPECT_EQ(full[2].flags, MF_END);
    EXPECT_EQ(full[2].id, 105);
    EXPECT_EQ(full[2].text, L"E&xit");

    std::vector<MenuItem> plain = ReadMenu(Resource(basic.handle, RT_MENU, 109, kJapanese));
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].text, L"&File");
    EXPECT_EQ(plain[1].flags, MF_END);
    EXPECT_EQ(plain[1].id, 105);
    EXPECT_EQ(plain[1].text, L"E&xit");
}

TEST(Resources, ConfigurationDialogTemplate) {
    Module veilcast(L"Veilcast.exe");
    DialogTemplate dialog = ReadDialog(Resource(veilcast.handle, RT_DIALOG, 129, kJapanese));
    EXPECT_EQ(dialog.version, 1) << "DIALOGEX";
    EXPECT_EQ(dialog.signature, 0xFFFF);
    EXPECT_EQ(dialog.helpId, 0u) << "help id";
    EXPECT_EQ(dialog.exStyle, 0x40000u) << "extended style";
    EXPECT_EQ(dialog.style, 0x80C810C8u) << "style";
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 257);
    EXPECT_EQ(dialog.cy, 83);
    EXPECT_EQ(dialog.menu, L"") << "menu";
    EXPECT_EQ(dialog.windowClass, L"") << "class";
    EXPECT_EQ(dialog.caption, L"Configuration - Veilcast");
    EXPECT_EQ(dialog.points, 8) << "points";
    EXPECT_EQ(dialog.weight, 400) << "weight";
    EXPECT_EQ(dialog.italic, 0) << "italic";
    EXPECT_EQ(dialog.charset, 1) << "charset";
    EXPECT_EQ(dialog.font, L"MS Shell Dlg");

    struct Control {
        int id;
        std::wstring className, text;
        short x, y, cx, cy;
        DWORD style;
    };
    const Control expected[] = {
        {-1, L"STATIC", L"Hotkey", 7, 16, 24, 8, 0x50020000},
        {1002, L"BUTTON", L"&Win +", 40, 16, 32, 10, 0x50010003},
        {1003, L"BUTTON", L"&Shift +", 74, 16, 35, 10, 0x50010003},
        {1004, L"BUTTON", L"&Ctrl +", 110, 16, 32, 10, 0x50010003},
        {1005, L"BUTTON", L"&Alt +", 143, 16, 32, 10, 0x50010003},
        {-1, L"STATIC", L"&Key", 236, 17, 13, 8, 0x50020000},
        {1007, L"COMBOBOX", L"", 174, 14, 59, 200, 0x50210003},
        {1, L"BUTTON", L"&OK", 146, 62, 50, 14, 0x50010001},
        {2, L"BUTTON", L"&Cancel", 200, 62, 50, 14, 0x50010000},
    };
    ASSERT_EQ(dialog.controls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Control& c = expected[i];
        const DialogControl& read = dialog.controls[i];
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read.helpId, 0u) << "help id";
        EXPECT_EQ(read.exStyle, 0u) << "extended style";
        EXPECT_EQ(read.style, c.style);
        EXPECT_EQ(read.x, c.x);
        EXPECT_EQ(read.y, c.y);
        EXPECT_EQ(read.cx, c.cx);
        EXPECT_EQ(read.cy, c.cy);
        EXPECT_EQ(read.id, c.id);
        EXPECT_EQ(read.className, c.className);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.creationData, 0) << "creation data";
    }
}

// One node of the version block: its key, value and children.
struct VersionNode {
    std::wstring key;
    Bytes value;
    WORD valueLength, type;
    std::vector<VersionNode> children;
};

VersionNode ReadVersionNode(const Bytes& bytes, size_t at) {
    Reader r{bytes, at};
    WORD length = r.Word();
    VersionNode node;
    node.valueLength = r.Word();
    node.type = r.Word();
    node.key = r.Text();
    r.AlignDword();
    size_t valueBytes = node.type == 1 ? node.valueLength * 2 : node.valueLength;
    node.value.assign(bytes.begin() + r.at, bytes.begin() + r.at + valueBytes);
    r.at += valueBytes;
    r.AlignDword();
    while (r.at < at + length) {
        VersionNode child = ReadVersionNode(bytes, r.at);
        Reader step{bytes, r.at};
        r.at += step.Word();
        r.AlignDword();
        node.children.push_back(child);
    }
    return node;
}

std::wstring TextValue(const VersionNode& node) {
    std::wstring text;
    for (size_t i = 0; i + 1 < node.value.size(); i += 2) {
        wchar_t c = static_cast<wchar_t>(node.value[i] | node.value[i + 1] << 8);
        if (!c) break;
        text += c;
    }
    return text;
}

TEST(Resources, VersionBlock) {
    Module veilcast(L"Veilcast.exe");
    Bytes block = Resource(veilcast.handle, RT_VERSION, 1, kJapanese);
    ASSERT_FALSE(block.empty());
    VersionNode root = ReadVersionNode(block, 0);
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, root.value.data(), sizeof(fixed));
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS,
              static_cast<DWORD>(MAKELONG(VEILCAST_VERSION_MINOR, VEILCAST_VERSION_MAJOR)));
    EXPECT_EQ(fixed.dwFileVersionLS, static_cast<DWORD>(VEILCAST_VERSION_PATCH << 16));
    EXPECT_EQ(fixed.dwProductVersionMS,
              static_cast<DWORD>(MAKELONG(VEILCAST_VERSION_MINOR, VEILCAST_VERSION_MAJOR)));
    EXPECT_EQ(fixed.dwProductVersionLS, static_cast<DWORD>(VEILCAST_VERSION_PATCH << 16));
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileFlags, 0u);
    EXPECT_EQ(fixed.dwFileOS, 4u);
    EXPECT_EQ(fixed.dwFileType, 1u);
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);

    ASSERT_EQ(root.children.size(), 2u);
    const VersionNode& varInfo = root.children[0];
    EXPECT_EQ(varInfo.key, L"VarFileInfo");
    ASSERT_EQ(varInfo.children.size(), 1u);
    EXPECT_EQ(varInfo.children[0].key, L"Translation");
    EXPECT_EQ(varInfo.children[0].value, (Bytes{0x09, 0x04, 0xE4, 0x04}));

    const VersionNode& stringInfo = root.children[1];
    EXPECT_EQ(stringInfo.key, L"StringFileInfo");
    ASSERT_EQ(stringInfo.children.size(), 1u);
    EXPECT_EQ(stringInfo.children[0].key, L"040904E4");
    std::vector<std::pair<std::wstring, std::wstring>> strings;
    for (const VersionNode& value : stringInfo.children[0].children) {
        strings.emplace_back(value.key, TextValue(value));
    }
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"CompanyName", L""},
        {L"FileDescription", L"Veilcast"},
        {L"FileVersion", L"" VEILCAST_VERSION_TEXT},
        {L"OriginalFilename", L"Veilcast.exe"},
        {L"ProductName", L"Veilcast"},
        {L"ProductVersion", L"" VEILCAST_VERSION_TEXT}};
    EXPECT_EQ(strings, expected);
}

// The common controls 6 are the one dependency: the tray icon's scaled load lives there alone.
TEST(Resources, ManifestAsksForTheInvokersRightsAndTheCommonControlsSix) {
    for (const wchar_t* program : {L"Veilcast.exe", L"VeilcastBasic.exe"}) {
        Module module(program);
        Bytes bytes = Resource(module.handle, RT_MANIFEST, 1, kEnglishUs);
        std::string manifest(bytes.begin(), bytes.end());
        EXPECT_NE(manifest.find("manifestVersion=\"1.0\""), std::string::npos) << program;
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << program;
        EXPECT_NE(manifest.find("uiAccess=\"false\""), std::string::npos) << program;
        size_t dependency = manifest.find("<dependentAssembly>");
        ASSERT_NE(dependency, std::string::npos) << program;
        EXPECT_EQ(manifest.find("<dependentAssembly>", dependency + 1), std::string::npos)
            << program;
        for (const char* field :
             {"name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
              "processorArchitecture=\"x86\"", "publicKeyToken=\"6595b64144ccf1df\""}) {
            EXPECT_NE(manifest.find(field, dependency), std::string::npos) << program << field;
        }
        EXPECT_EQ(manifest.find("dpiAware"), std::string::npos) << program;
    }
}

// The PE header's versions and the DLLs the file imports.
struct PeFacts {
    WORD osMajor = 0, osMinor = 0, subsystemMajor = 0, subsystemMinor = 0, subsystem = 0;
    std::set<std::string> imports;
};

PeFacts ReadPe(const wchar_t* program) {
    std::ifstream file((ProgramFolder() + program).c_str(), std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    PeFacts facts;
    if (bytes.size() < 0x40) return facts;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(bytes.data() + dos->e_lfanew);
    const IMAGE_OPTIONAL_HEADER32& optional = nt->OptionalHeader;
    facts.osMajor = optional.MajorOperatingSystemVersion;
    facts.osMinor = optional.MinorOperatingSystemVersion;
    facts.subsystemMajor = optional.MajorSubsystemVersion;
    facts.subsystemMinor = optional.MinorSubsystemVersion;
    facts.subsystem = optional.Subsystem;
    const IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(nt);
    auto offsetOf = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const IMAGE_SECTION_HEADER& s = sections[i];
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.Misc.VirtualSize) {
                return rva - s.VirtualAddress + s.PointerToRawData;
            }
        }
        return 0;
    };
    DWORD importRva = optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (size_t at = offsetOf(importRva);
         at && at + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= bytes.size();
         at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* descriptor =
            reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(bytes.data() + at);
        if (descriptor->Name == 0) break;
        std::string name(reinterpret_cast<const char*>(bytes.data() + offsetOf(descriptor->Name)));
        for (char& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        facts.imports.insert(name);
    }
    return facts;
}

TEST(Executables, StandaloneGuiProgramsWithTheirMinimumWindowsVersion) {
    const std::set<std::string> system = {"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "SHELL32.DLL",
                                          "MSVCRT.DLL"};
    const struct {
        const wchar_t* program;
        WORD major;
    } cases[] = {{L"Veilcast.exe", 6}, {L"VeilcastBasic.exe", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program, c.program + wcslen(c.program)));
        PeFacts facts = ReadPe(c.program);
        EXPECT_EQ(facts.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
        EXPECT_EQ(facts.osMajor, c.major);
        EXPECT_EQ(facts.osMinor, 0);
        EXPECT_EQ(facts.subsystemMajor, c.major);
        EXPECT_EQ(facts.subsystemMinor, 0);
        EXPECT_FALSE(facts.imports.empty());
        for (const std::string& dll : facts.imports) EXPECT_TRUE(system.count(dll)) << dll;
    }
}

}  // namespace
}  // namespace e2e
