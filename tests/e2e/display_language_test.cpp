// Both programs under a display language: scripts/languages.sh runs these once for each locale,
// in a Wine prefix of its own with LANG set (VEILCAST_LOCALE names it). The tooltip, the balloon,
// the tray menu, the dialog and its warning must be the texts of the language Veilcast has for
// it, read from the program's own file; English for a display language it has none for.
// Screenshots of the menus, the dialog, its warning, the presenter's notice and the installer's
// first page go into VEILCAST_SCREENSHOTS.
#include <cstdio>

#include "app/resource.h"
#include "e2e/install_support.h"
#include "e2e/presentation_fixture.h"
#include "e2e/resource_reader.h"

namespace e2e {
namespace {

struct Locale {
    const wchar_t* name;
    WORD display;                 // the primary language Wine must report for it
    WORD texts;                   // the resources the programs must show
    const wchar_t* cancel;        // the installer's Cancel button, from NSIS's own translations
    const wchar_t* refused;       // how the installer begins to refuse the switch /Q
    const wchar_t* keepSettings;  // how the uninstaller begins to ask whether the settings go
};
const wchar_t kEnglishRefusal[] = L"/Q is no switch of this installer";
const wchar_t kEnglishQuestion[] = L"Remove your Veilcast settings";
const Locale kLocales[] = {
    {L"de_DE", LANG_GERMAN, MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL), L"Abbrechen",
     L"/Q kennt dieses Installationsprogramm nicht", L"Auch Ihre Veilcast-Einstellungen"},
    {L"de_AT", LANG_GERMAN, MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL), L"Abbrechen",
     L"/Q kennt dieses Installationsprogramm nicht", L"Auch Ihre Veilcast-Einstellungen"},
    {L"fr_FR", LANG_FRENCH, MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL), L"Annuler",
     L"/Q n'est pas une option de ce programme d'installation",
     L"Supprimer aussi vos param\x00E8tres de Veilcast"},
    {L"es_ES", LANG_SPANISH, MAKELANGID(LANG_SPANISH, SUBLANG_NEUTRAL), L"Cancelar",
     L"/Q no es una opci\x00F3n de este instalador",
     L"\x00BFQuitar tambi\x00E9n su configuraci\x00F3n de Veilcast"},
    {L"it_IT", LANG_ITALIAN, MAKELANGID(LANG_ITALIAN, SUBLANG_NEUTRAL), L"Annulla",
     L"/Q non \x00E8 un'opzione di questo programma di installazione",
     L"Rimuovere anche le impostazioni di Veilcast"},
    {L"pt_BR", LANG_PORTUGUESE, MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN),
     L"Cancelar", L"/Q n\x00E3o \x00E9 uma op\x00E7\x00E3o deste instalador",
     L"Remover tamb\x00E9m as suas configura\x00E7\x00F5"
     L"es do Veilcast"},
    {L"nl_NL", LANG_DUTCH, MAKELANGID(LANG_DUTCH, SUBLANG_NEUTRAL), L"Annuleren",
     L"/Q is geen optie van dit installatieprogramma", L"Ook je Veilcast-instellingen"},
    {L"pl_PL", LANG_POLISH, MAKELANGID(LANG_POLISH, SUBLANG_NEUTRAL), L"Anuluj",
     L"/Q nie jest opcj\x0105 tego instalatora",
     L"Usun\x0105\x0107 te\x017C ustawienia programu Veilcast"},
    {L"ru_RU", LANG_RUSSIAN, MAKELANGID(LANG_RUSSIAN, SUBLANG_NEUTRAL),
     L"\x041E\x0442\x043C\x0435\x043D\x0430",
     L"\x042D\x0442\x043E\x0442 \x0443\x0441\x0442\x0430\x043D\x043E\x0432\x0449\x0438\x043A "
     L"\x043D\x0435 \x0437\x043D\x0430\x0435\x0442 "
     L"\x043F\x0430\x0440\x0430\x043C\x0435\x0442\x0440\x0430 /Q",
     L"\x0423\x0434\x0430\x043B\x0438\x0442\x044C \x0438 "
     L"\x043D\x0430\x0441\x0442\x0440\x043E\x0439\x043A\x0438 Veilcast"},
    {L"zh_CN", LANG_CHINESE, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED),
     L"\x53D6\x6D88(&C)", L"\x672C\x5B89\x88C5\x7A0B\x5E8F\x6CA1\x6709 /Q \x8FD9\x4E2A\x9009\x9879",
     L"\x662F\x5426\x540C\x65F6\x5220\x9664\x4F60\x7684 Veilcast \x8BBE\x7F6E"},
    {L"ko_KR", LANG_KOREAN, MAKELANGID(LANG_KOREAN, SUBLANG_NEUTRAL), L"\xCDE8\xC18C",
     L"/Q\xC740(\xB294) \xC774 \xC124\xCE58 \xD504\xB85C\xADF8\xB7A8\xC758 \xC635\xC158\xC774 "
     L"\xC544\xB2D9\xB2C8\xB2E4",
     L"Veilcast \xC124\xC815(\xC120\xD0DD\xD55C \xB2E8\xCD95\xD0A4)\xB3C4 "
     L"\xC81C\xAC70\xD560\xAE4C\xC694?"},
    {L"en_US", LANG_ENGLISH, kJapanese, L"Cancel", kEnglishRefusal, kEnglishQuestion},
    {L"sv_SE", LANG_SWEDISH, kJapanese, L"Cancel", kEnglishRefusal, kEnglishQuestion},
    {L"ja_JP", LANG_JAPANESE, kJapanese, L"Cancel", kEnglishRefusal, kEnglishQuestion},
    // Veilcast has Brazil's Portuguese and Simplified Chinese for China alone: Portugal, Taiwan
    // and Hong Kong get English, from the installer too (NSIS itself would take the others).
    {L"pt_PT", LANG_PORTUGUESE, kJapanese, L"Cancel", kEnglishRefusal, kEnglishQuestion},
    {L"zh_TW", LANG_CHINESE, kJapanese, L"Cancel", kEnglishRefusal, kEnglishQuestion},
    {L"zh_HK", LANG_CHINESE, kJapanese, L"Cancel", kEnglishRefusal, kEnglishQuestion},
};

const Locale* FindLocale(const std::wstring& name) {
    for (const Locale& locale : kLocales) {
        if (name == locale.name) return &locale;
    }
    return nullptr;
}

// The window as it is on screen, as a 24-bit BMP file in VEILCAST_SCREENSHOTS.
void SaveScreenshot(HWND window, const std::wstring& name) {
    std::wstring folder = EnvironmentValue(L"VEILCAST_SCREENSHOTS");
    RECT rect;
    if (folder.empty() || !GetWindowRect(window, &rect)) return;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    DWORD rowBytes = (width * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + rowBytes * height;
    FILE* out = _wfopen((folder + L"\\" + name + L".bmp").c_str(), L"wb");
    EXPECT_TRUE(out) << "no screenshot written";
    if (out) {
        fwrite(&file, sizeof(file), 1, out);
        fwrite(&header, sizeof(header), 1, out);
        fwrite(bits, rowBytes * height, 1, out);
        fclose(out);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

// Types the character as the keyboard of that language would: a menu takes it as a mnemonic.
void TypeCharacter(wchar_t character) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

wchar_t MnemonicOf(const std::wstring& item) {
    size_t at = item.find(L'&');
    return at == std::wstring::npos || at + 1 >= item.size() ? 0 : item[at + 1];
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::wstring WindowText(HWND window) {
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, ARRAYSIZE(text));
    return text;
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// The dialog of that template made here, with this process's fonts (the same prefix and display
// language as the program's): each control's text, as the control draws it, fits its width.
void ExpectTextsFitTheirControls(const Bytes& dialogTemplate) {
    HWND dialog = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()),
        nullptr, QuietDialogProc, 0);
    ASSERT_TRUE(dialog);
    HDC dc = GetDC(dialog);
    for (HWND control : Children(dialog)) {
        wchar_t className[16] = L"";
        GetClassNameW(control, className, ARRAYSIZE(className));
        std::wstring text = WindowText(control);
        if (text.empty() || lstrcmpiW(className, L"ComboBox") == 0) continue;
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT extent = {0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        RECT client;
        GetClientRect(control, &client);
        LONG style = GetWindowLongW(control, GWL_STYLE);
        LONG needed = extent.right;
        if (lstrcmpiW(className, L"Button") == 0) {
            // A check box's box and its gap; a push button's edges and its focus rectangle.
            bool checkBox = (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
            needed += checkBox ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 8;
        }
        EXPECT_LE(needed, client.right) << "\"" << std::string(text.begin(), text.end()).c_str()
                                        << "\" needs " << needed << " px of " << client.right;
        EXPECT_LE(extent.bottom, client.bottom + 2) << "text taller than its control";
    }
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
}

class DisplayLanguageTest : public PresentationTest {
protected:
    void SetUp() override {
        std::wstring name = EnvironmentValue(L"VEILCAST_LOCALE");
        if (name.empty()) GTEST_SKIP() << "scripts/languages.sh runs these, with LANG set";
        locale_ = FindLocale(name);
        ASSERT_TRUE(locale_) << "no such locale in the table";
        // LANG reached Wine: otherwise every language would be tested as English.
        ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), locale_->display);
        PresentationTest::SetUp();
    }
    // The name of a screenshot: the locale, then what it shows.
    std::wstring Shot(const wchar_t* what) const {
        return std::wstring(locale_->name) + L"-" + what;
    }

    // What the program must show, from its file: its texts (for a translation, none of them
    // English's), its tray menu and its dialog.
    struct Expected {
        std::map<int, std::wstring> texts;
        std::vector<MenuItem> menu;
        Bytes dialog;
    };
    Expected ExpectedOf(const wchar_t* program) {
        Module file(program);
        EXPECT_TRUE(file.handle);
        Expected expected = {ReadTexts(file.handle, locale_->texts),
                             ReadMenu(Resource(file.handle, RT_MENU, IDR_TRAYMENU, locale_->texts)),
                             Resource(file.handle, RT_DIALOG, IDD_CONFIG, locale_->texts)};
        EXPECT_FALSE(expected.texts.empty());
        if (locale_->texts != kJapanese) {
            std::map<int, std::wstring> english = ReadTexts(file.handle, kJapanese);
            for (const auto& [id, text] : expected.texts) EXPECT_NE(text, english[id]) << id;
        }
        return expected;
    }

    const Locale* locale_ = nullptr;
};

TEST_F(DisplayLanguageTest, VeilcastsTrayMenuDialogAndWarningSpeakIt) {
    Expected program = ExpectedOf(L"Veilcast.exe");
    std::map<int, std::wstring>& texts = program.texts;
    const std::vector<MenuItem>& menu = program.menu;
    ASSERT_EQ(menu.size(), 3u);
    DialogTemplate expected = ReadDialog(program.dialog);

    StartPresentation(kDeck);
    StartVeilcast();
    std::wstring tip = Substitute(texts[IDS_TIP_READY], {L"Veilcast", L"Win + Shift + H"});
    EXPECT_TRUE(WaitUntil([&] { return TrayShowsTip(tip); }, 5000)) << TrayTips();
    std::wstring balloon = Substitute(texts[IDS_BALLOON_READY], {L"Win + Shift + H"});
    EXPECT_TRUE(WaitUntil([&] { return TrayShowsBalloon(balloon); }, 5000)) << TrayTips();

    // The menu, by the mnemonic of its Configuration item in that language.
    HWND menuWindow = OpenTrayMenu();
    ASSERT_TRUE(menuWindow);
    Sleep(300);  // painted
    SaveScreenshot(menuWindow, Shot(L"menu"));
    TypeCharacter(MnemonicOf(menu[1].text));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        dialog = FindWindowW(L"#32770", expected.caption.c_str());
        return dialog && GetDlgItem(dialog, IDC_KEY) && IsWindowVisible(dialog);
    })) << "no dialog \""
        << std::string(expected.caption.begin(), expected.caption.end()) << "\"";

    // Its controls, in their order, with the template's texts (the key list shows its key).
    std::vector<HWND> controls = Children(dialog);
    ASSERT_EQ(controls.size(), expected.controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        if (expected.controls[i].className == L"COMBOBOX") continue;
        EXPECT_TRUE(WindowText(controls[i]) == expected.controls[i].text) << "control " << i;
    }
    Sleep(300);
    SaveScreenshot(dialog, Shot(L"dialog"));
    ExpectTextsFitTheirControls(program.dialog);

    // No modifier with A: the warning, in that language.
    for (int box : {IDC_WIN, IDC_SHIFT, IDC_CTRL, IDC_ALT}) {
        SendDlgItemMessageW(dialog, box, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendDlgItemMessageW(dialog, IDC_KEY, CB_SETCURSEL, 10, 0);
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    HWND warning = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND window : ProcessWindows(veilcast_.id, L"#32770")) {
            if (window != dialog && IsWindowVisible(window)) warning = window;
        }
        return warning != nullptr;
    }));
    Sleep(300);
    SaveScreenshot(warning, Shot(L"warning"));
    wchar_t shown[512] = L"";
    GetDlgItemTextW(warning, 0xFFFF, shown, ARRAYSIZE(shown));
    EXPECT_TRUE(texts[IDS_KEY_ALONE] == shown);
    PostMessageW(warning, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(warning); }, 5000));
    PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));

    // Exit, by its mnemonic in that language.
    ASSERT_TRUE(OpenTrayMenu());
    TypeCharacter(MnemonicOf(menu[2].text));
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
}

TEST_F(DisplayLanguageTest, BasicsTrayAndMenuSpeakIt) {
    Expected program = ExpectedOf(L"VeilcastBasic.exe");
    const std::vector<MenuItem>& menu = program.menu;
    ASSERT_EQ(menu.size(), 2u);

    StartPresentation(kDeck);
    veilcast_ = StartProgram(L"VeilcastBasic.exe");
    EXPECT_TRUE(WaitUntil([&] { return TrayShowsTip(L"Veilcast"); }, 5000)) << TrayTips();
    std::wstring balloon = Substitute(program.texts[IDS_BALLOON_READY], {L"Win + H"});
    EXPECT_TRUE(WaitUntil([&] { return TrayShowsBalloon(balloon); }, 5000)) << TrayTips();

    HWND menuWindow = OpenTrayMenu();
    ASSERT_TRUE(menuWindow);
    Sleep(300);
    SaveScreenshot(menuWindow, Shot(L"basic-menu"));
    TypeCharacter(MnemonicOf(menu[1].text));
    EXPECT_EQ(WaitForExit(veilcast_), 0u);
}

// A press the slide show's program refuses: the warning balloon and the presenter's notice.
TEST_F(DisplayLanguageTest, ARefusedHideIsToldInIt) {
    Expected program = ExpectedOf(L"Veilcast.exe");
    const std::wstring& told = program.texts[IDS_NOT_HIDDEN];
    StartPresentation(
        L"\"PPTFrameClass|Deck - Presentation|0,0,800,600\" "
        L"\"screenClass|Deck - Slide Show|100,80,640,480|refuse-hide\"");
    StartVeilcast();
    Press();
    EXPECT_TRUE(WaitUntil([&] { return TrayShowsBalloon(told); }, 5000)) << TrayTips();
    HWND notice = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        notice = FindProcessWindow(L"VeilcastNotice", veilcast_.id);
        return notice && IsWindowVisible(notice);
    }));
    EXPECT_TRUE(WindowText(notice) == told);
    // The balloon stands over the notice in this desktop: out of the way for the screenshot.
    for (HWND balloon = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); balloon;
         balloon = FindWindowExW(nullptr, balloon, L"tooltips_class32", nullptr)) {
        if (GetWindowLongW(balloon, GWL_STYLE) & TTS_BALLOON) ShowWindow(balloon, SW_HIDE);
    }
    Sleep(300);
    SaveScreenshot(notice, Shot(L"notice"));
    EXPECT_TRUE(WaitSwitched(true)) << "a curtain was left over the slide show";
}

// The per-user installer (VEILCAST_INSTALLER) shows its first page in that language too.
TEST_F(DisplayLanguageTest, TheInstallersPagesSpeakIt) {
    std::wstring installer = EnvironmentValue(L"VEILCAST_INSTALLER");
    if (installer.empty()) GTEST_SKIP() << "no installer given";
    Process setup = Start(installer);
    ASSERT_TRUE(setup.handle);
    HWND page = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        for (HWND window : ProcessWindows(setup.id, L"#32770")) {
            if (IsWindowVisible(window) && GetDlgItem(window, IDCANCEL)) page = window;
        }
        return page != nullptr;
    }));
    if (page) {
        Sleep(500);
        SaveScreenshot(page, Shot(L"installer"));
        EXPECT_TRUE(WindowText(GetDlgItem(page, IDCANCEL)) == locale_->cancel);
        PostMessageW(GetDlgItem(page, IDCANCEL), BM_CLICK, 0, 0);
    }
    if (WaitForExit(setup, 10000) == kTimedOut) ADD_FAILURE() << "the installer did not end";
}

// What the installer says before it shows a page (its command line's refusal, from .onInit) is
// in the language of its pages. It writes in the system's code page, as a console shows it.
TEST_F(DisplayLanguageTest, TheInstallersRefusalSpeaksIt) {
    std::wstring installer = EnvironmentValue(L"VEILCAST_INSTALLER");
    if (installer.empty()) GTEST_SKIP() << "no installer given";
    RunResult run = RunCaptured(installer, L"/Q");
    EXPECT_EQ(run.code, 3u) << run.output;
    char expected[512] = "";
    ASSERT_GT(WideCharToMultiByte(CP_ACP, 0, locale_->refused, -1, expected, sizeof(expected),
                                  nullptr, nullptr),
              0);
    EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
}

// The uninstaller, which chooses its language as the installer does, asks in it whether the
// presenter's settings go; the answer No keeps them.
TEST_F(DisplayLanguageTest, TheUninstallersQuestionSpeaksIt) {
    std::wstring installer = EnvironmentValue(L"VEILCAST_INSTALLER");
    if (installer.empty()) GTEST_SKIP() << "no installer given";
    std::wstring folder = NewScratchFolder() + L"Veilcast";
    ASSERT_EQ(RunCaptured(installer, L"/S /D=" + folder).code, 0u);
    std::wstring settings = folder + L"\\Veilcast.exe.ini";
    WriteTextFile(settings, "[Veilcast]\r\nHotkey=120\r\n");
    Process uninstall = Start(folder + L"\\Uninstall.exe", L"_?=" + folder);
    ASSERT_TRUE(uninstall.handle);
    // Its confirmation page, then the question.
    auto windowWith = [&](int control) -> HWND {
        for (HWND window : ProcessWindows(uninstall.id, L"#32770")) {
            if (IsWindowVisible(window) && GetDlgItem(window, control)) return window;
        }
        return nullptr;
    };
    HWND page = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (page = windowWith(IDOK)) != nullptr; }));
    if (page) PostMessageW(GetDlgItem(page, IDOK), BM_CLICK, 0, 0);
    HWND question = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (question = windowWith(IDNO)) != nullptr; }));
    if (question) {
        Sleep(300);
        SaveScreenshot(question, Shot(L"uninstaller"));
        std::wstring asked = WindowText(GetDlgItem(question, 0xFFFF));
        EXPECT_EQ(asked.find(locale_->keepSettings), 0u)
            << std::string(asked.begin(), asked.end()).c_str();
        PostMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
    }
    // The last page's Close.
    EXPECT_TRUE(WaitUntil([&] {
        HWND last = windowWith(IDOK);
        if (last && IsWindowEnabled(GetDlgItem(last, IDOK))) {
            PostMessageW(GetDlgItem(last, IDOK), BM_CLICK, 0, 0);
        }
        return !IsRunning(uninstall);
    }));
    if (WaitForExit(uninstall, 10000) == kTimedOut) ADD_FAILURE() << "the uninstaller did not end";
    EXPECT_TRUE(FileExists(settings)) << "No removed the settings";
    EXPECT_FALSE(FileExists(folder + L"\\Veilcast.exe"));
}

}  // namespace
}  // namespace e2e
