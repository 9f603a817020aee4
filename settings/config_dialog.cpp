#include "settings/config_dialog.h"

#include "app/app_state.h"
#include "app/resource.h"
#include "app/ui_texts.h"
#include "platform/window_system.h"
#include "settings/hotkey_code.h"
#include "settings/hotkey_setting.h"
#include "settings/key_names.h"
#include "tray/tray.h"

struct ModifierBox {
    int controlId;
    UINT flag;
};

static const ModifierBox kModifierBoxes[] = {
    {IDC_WIN, MOD_WIN}, {IDC_SHIFT, MOD_SHIFT}, {IDC_CTRL, MOD_CONTROL}, {IDC_ALT, MOD_ALT}};

void InitConfigDialog(HWND dialog) {
    UINT modifiers = HotkeyModifiers(g_hotkeySetting.hotkeyCode);
    for (const ModifierBox& box : kModifierBoxes) {
        WPARAM check = (modifiers & box.flag) ? BST_CHECKED : BST_UNCHECKED;
        SendDlgItemMessageW(dialog, box.controlId, BM_SETCHECK, check, 0);
    }
    UINT key = HotkeyVirtualKey(g_hotkeySetting.hotkeyCode);
    HWND keyList = GetDlgItem(dialog, IDC_KEY);
    for (const KeyName& row : KeyNameTable) {
        LRESULT index = SendMessageW(keyList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.name));
        if (row.virtualKey == key) SendMessageW(keyList, CB_SETCURSEL, index, 0);
        SendMessageW(keyList, CB_SETITEMDATA, index, static_cast<LPARAM>(row.virtualKey));
    }
}

ConfigChoice ReadConfigDialog(HWND dialog) {
    ConfigChoice choice = {};
    for (const ModifierBox& box : kModifierBoxes) {
        if (SendDlgItemMessageW(dialog, box.controlId, BM_GETCHECK, 0, 0) != 0) {
            choice.modifiers |= box.flag;
        }
    }
    // Only a stored key missing from the list leaves it without a selection; then there is
    // no key to build a hotkey from.
    HWND keyList = GetDlgItem(dialog, IDC_KEY);
    LRESULT index = SendMessageW(keyList, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return choice;
    LRESULT length = SendMessageW(keyList, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR || length >= kKeyNameCapacity) return choice;
    SendMessageW(keyList, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(choice.keyName));
    choice.virtualKey = static_cast<UINT>(SendMessageW(keyList, CB_GETITEMDATA, index, 0));
    choice.hasKey = true;
    return choice;
}

static void OnConfigOk(HWND dialog) {
    ConfigChoice choice = ReadConfigDialog(dialog);
    if (!choice.hasKey) {
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_KEY)),
                     TRUE);
        return;
    }
    // A typing, moving or lock key alone would be the whole system's, or still change the lock:
    // the dialog stays open with the choice as it is, and nothing is stored.
    if (!KeyChoiceAllowed(choice.modifiers, choice.virtualKey)) {
        wchar_t warning[256];
        LoadText(IDS_KEY_ALONE, warning, ARRAYSIZE(warning));
        MessageBoxW(dialog, warning, g_titleText, MB_OK | MB_ICONWARNING);
        return;
    }
    g_hotkeySetting.hotkeyCode = MakeHotkeyCode(choice.modifiers, choice.virtualKey);
    ComposeHotkeyDisplayName(choice.modifiers, choice.keyName);
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK ConfigDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        g_configDialog = dialog;
        InitConfigDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        // The whole wParam: a button's notification code must be 0 (a click or Enter/Esc).
        if (wParam == IDOK) {
            OnConfigOk(dialog);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

void RunConfiguration(HWND mainWindow) {
    // A nested dialog would register the hotkey twice under one id when both close.
    if (g_configDialog) {
        SetForegroundWindow(g_configDialog);
        return;
    }
    int codeBefore = g_hotkeySetting.hotkeyCode;
    bool heldBefore = g_hotkeyHeld;
    bool unsavedBefore = g_settingsUnsaved;
    platform::UnregisterHotKey(mainWindow, HOTKEY_ID);
    // Owned by the desktop, so the main window keeps answering the tray meanwhile.
    INT_PTR result = TextDialogBox(IDD_CONFIG, GetDesktopWindow(), ConfigDialogProc);
    g_configDialog = nullptr;
    // Exit came while the dialog was open: it was cancelled, and the program ends now, with
    // nothing registered and no icon added for a window about to go.
    if (g_endAfterConfiguration) {
        g_endAfterConfiguration = false;
        DestroyWindow(mainWindow);
        return;
    }
    bool saveFailed = false;
    if (result == IDOK) {
        saveFailed = !SaveHotkeySetting();
        g_settingsUnsaved = saveFailed;
    }
    RegisterConfiguredHotkey(mainWindow);
    // The tray tells of every change the presenter has to know about, and of every failed save.
    if (result == IDOK && g_settingsMovedToPresenter) {
        TellWhereTheChoiceWent(mainWindow);
    } else if (g_hotkeySetting.hotkeyCode != codeBefore || g_hotkeyHeld != heldBefore ||
               g_settingsUnsaved != unsavedBefore || saveFailed) {
        AddTrayIcon(mainWindow);
    }
}
