// The installers' own steps, in one DLL that neither program ships: the MSI's custom actions
// and the per-user installer's hotkey preset. Each reuses the program's own rules.
#include <windows.h>
#include <msi.h>
#include <msiquery.h>

#include <string>
#include <vector>

#include "setup/close_running.h"
#include "setup/hotkey_preset.h"

namespace {

const wchar_t kMachineKey[] = L"Software\\Veilcast";
const wchar_t kPresetValue[] = L"PresetSettings";
const wchar_t kSettingsName[] = L"Veilcast.exe.ini";

std::wstring Property(MSIHANDLE install, const wchar_t* name) {
    DWORD length = 0;
    wchar_t empty[1] = L"";
    if (MsiGetPropertyW(install, name, empty, &length) != ERROR_MORE_DATA) return L"";
    std::vector<wchar_t> value(length + 1);
    length = static_cast<DWORD>(value.size());
    if (MsiGetPropertyW(install, name, value.data(), &length) != ERROR_SUCCESS) return L"";
    return std::wstring(value.data(), length);
}

// An error the installation stops on: a message box with a user interface, the log without.
void ReportError(MSIHANDLE install, const wchar_t* text) {
    PMSIHANDLE record = MsiCreateRecord(1);
    MsiRecordSetStringW(record, 0, text);
    MsiProcessMessage(
        install, static_cast<INSTALLMESSAGE>(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONERROR), record);
}

std::wstring SettingsPathIn(const std::wstring& folder) {
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path + kSettingsName;
}

bool ReadWholeFile(const std::wstring& path, std::vector<char>* bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size = {};
    bool read = GetFileSizeEx(file, &size) && size.QuadPart < (1 << 20);
    if (read) {
        bytes->resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        read = bytes->empty() ||
               (ReadFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &got, nullptr) &&
                got == bytes->size());
    }
    CloseHandle(file);
    return read;
}

bool ReadPresetRecord(std::vector<char>* bytes) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue, RRF_RT_REG_BINARY, nullptr,
                     nullptr, &size) != ERROR_SUCCESS) {
        return false;
    }
    bytes->resize(size);
    return RegGetValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue, RRF_RT_REG_BINARY, nullptr,
                        bytes->data(), &size) == ERROR_SUCCESS;
}

bool WriteWholeFile(const std::wstring& path, const std::vector<char>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool done = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()),
                                            &written, nullptr) &&
                                  written == bytes.size());
    CloseHandle(file);
    return done;
}

std::wstring Hex(const std::vector<char>& bytes) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text;
    for (char byte : bytes) {
        text += kDigits[(static_cast<unsigned char>(byte) >> 4) & 0xF];
        text += kDigits[static_cast<unsigned char>(byte) & 0xF];
    }
    return text;
}

bool FromHex(const std::wstring& text, std::vector<char>* bytes) {
    if (text.size() % 2 != 0) return false;
    auto digit = [](wchar_t c) {
        if (c >= L'0' && c <= L'9') return c - L'0';
        if (c >= L'A' && c <= L'F') return c - L'A' + 10;
        return -1;
    };
    for (size_t at = 0; at < text.size(); at += 2) {
        int high = digit(text[at]);
        int low = digit(text[at + 1]);
        if (high < 0 || low < 0) return false;
        bytes->push_back(static_cast<char>((high << 4) | low));
    }
    return true;
}

// Before an upgrade removes the older package: its settings file, and whether it is still the
// one that install wrote. Windows tells the older package's removal that an upgrade runs it
// (UPGRADINGPRODUCTCODE) and the file stays; Wine's msiexec does not, and the removal takes a
// file it wrote. RestoreSettings puts it back.
void KeepSettingsForUpgrade(MSIHANDLE install) {
    if (Property(install, L"WIX_UPGRADE_DETECTED").empty()) return;
    std::vector<char> settings;
    if (!ReadWholeFile(SettingsPathIn(Property(install, L"INSTALLFOLDER")), &settings)) return;
    std::vector<char> preset;
    bool wasPreset = ReadPresetRecord(&preset) && preset == settings;
    MsiSetPropertyW(install, L"KEPTSETTINGS",
                    (std::wstring(wasPreset ? L"1" : L"0") + L";" +
                     Property(install, L"INSTALLFOLDER") + L";" + Hex(settings))
                        .c_str());
}

}  // namespace

// Immediate, before the launch conditions: a property with a value it does not take sets
// <NAME>REFUSED, which a launch condition turns into the message that stops the install. Exact
// texts: msiexec's own comparison would take "01" for 1.
extern "C" __declspec(dllexport) UINT __stdcall CheckProperties(MSIHANDLE install) {
    for (const wchar_t* name : {L"STARTWITHWINDOWS", L"BASIC"}) {
        std::wstring value = Property(install, name);
        if (value != L"0" && value != L"1") {
            MsiSetPropertyW(install, (std::wstring(name) + L"REFUSED").c_str(), L"1");
        }
    }
    std::wstring hotkey = Property(install, L"HOTKEY");
    if (!hotkey.empty() && ParseOfferedHotkey(hotkey.c_str()) < 0) {
        MsiSetPropertyW(install, L"HOTKEYREFUSED", L"1");
    }
    return ERROR_SUCCESS;
}

// Immediate, before any file is replaced or removed: a running copy ends (its slide show comes
// back); VEILCASTENDED then asks for it to be started again when the install is done.
extern "C" __declspec(dllexport) UINT __stdcall CloseVeilcast(MSIHANDLE install) {
    KeepSettingsForUpgrade(install);
    switch (CloseRunningVeilcast(kCloseWaitMs)) {
    case CloseResult::NoneRunning:
        return ERROR_SUCCESS;
    case CloseResult::Ended:
        MsiSetPropertyW(install, L"VEILCASTENDED", L"1");
        return ERROR_SUCCESS;
    case CloseResult::DidNotEnd:
        break;
    }
    ReportError(install,
                L"Veilcast is running and did not end when asked to. Choose Exit from its tray "
                L"menu, then run the installation again.");
    return ERROR_INSTALL_FAILURE;
}

// Deferred, after the files: CustomActionData is "<code>;<install folder>". What it writes is
// kept, so that the uninstall can tell whether the file is still the one it wrote.
extern "C" __declspec(dllexport) UINT __stdcall WriteHotkey(MSIHANDLE install) {
    std::wstring data = Property(install, L"CustomActionData");
    size_t separator = data.find(L';');
    if (separator == std::wstring::npos) return ERROR_SUCCESS;
    std::wstring code = data.substr(0, separator);
    if (code.empty()) return ERROR_SUCCESS;
    std::wstring path = SettingsPathIn(data.substr(separator + 1));
    PresetResult result = PresetHotkey(path.c_str(), code.c_str());
    if (result == PresetResult::NotWritten) {
        ReportError(install, L"The hotkey could not be written into the settings file.");
        return ERROR_INSTALL_FAILURE;
    }
    std::vector<char> bytes;
    if (result == PresetResult::Written && ReadWholeFile(path, &bytes)) {
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue, REG_BINARY, bytes.data(),
                        static_cast<DWORD>(bytes.size()));
    }
    return ERROR_SUCCESS;
}

// Deferred, on a removal that no upgrade asked for: CustomActionData is the install folder. The
// settings file goes only while it is byte for byte what the install wrote.
extern "C" __declspec(dllexport) UINT __stdcall RemovePresetSettings(MSIHANDLE install) {
    std::wstring path = SettingsPathIn(Property(install, L"CustomActionData"));
    std::vector<char> written;
    if (ReadPresetRecord(&written)) {
        std::vector<char> now;
        if (ReadWholeFile(path, &now) && now == written) DeleteFileW(path.c_str());
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue);
        // The package's own values went before this step: an empty key is this step's.
        HKEY key = nullptr;
        DWORD values = 1, subkeys = 1;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kMachineKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
            RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr);
            RegCloseKey(key);
            if (values == 0 && subkeys == 0) RegDeleteKeyW(HKEY_LOCAL_MACHINE, kMachineKey);
        }
    }
    return ERROR_SUCCESS;
}

// Deferred, after the files of an upgrade: CustomActionData is "<1 when it was the install's
// own>;<install folder>;<the file's bytes in hex>". A file that is there is left alone.
extern "C" __declspec(dllexport) UINT __stdcall RestoreSettings(MSIHANDLE install) {
    std::wstring data = Property(install, L"CustomActionData");
    size_t first = data.find(L';');
    size_t last = data.rfind(L';');
    if (first == std::wstring::npos || last == first) return ERROR_SUCCESS;
    std::vector<char> settings;
    if (!FromHex(data.substr(last + 1), &settings)) return ERROR_SUCCESS;
    std::wstring path = SettingsPathIn(data.substr(first + 1, last - first - 1));
    if (WriteWholeFile(path, settings) && data.compare(0, first, L"1") == 0) {
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, kMachineKey, kPresetValue, REG_BINARY, settings.data(),
                        static_cast<DWORD>(settings.size()));
    }
    return ERROR_SUCCESS;
}

// For the per-user installer (NSIS's System plug-in): 1 when the text is a hotkey code.
extern "C" __declspec(dllexport) int __stdcall IsHotkeyCode(const wchar_t* text) {
    return ParseOfferedHotkey(text) >= 0 ? 1 : 0;
}

// For the per-user installer: 0 written, 1 the file already names a hotkey, 2 not a hotkey
// code, 3 the file could not be written.
extern "C" __declspec(dllexport) int __stdcall PresetHotkeyFile(const wchar_t* iniPath,
                                                                const wchar_t* code) {
    return static_cast<int>(PresetHotkey(iniPath, code));
}
