; The per-user installer: no administrator prompt, a folder the program can write its settings
; file beside, Start menu and Startup shortcuts, and an entry in the list of installed apps.
; scripts/release.sh builds it:
;   makensis /DVERSION=x.y.z /DPROGRAMS=<folder with the programs and texts> /DOUTFILE=<exe>
;            /DSETUP_DLL=<VeilcastSetup.dll>     the installers' helper, for /Hotkey
;            [/DSIGN_SCRIPT=<scripts/sign.sh>]   the uninstaller is signed as it is written
;   makensis /DVERSION=x.y.z ... also for the version an earlier install is compared with
; Its command line (also printed by /?: USAGE in lang/), a word apiece; any other word, a quoted
; one among them, installs nothing and ends with EXIT_BAD_SWITCH:
;   /S (or /s)              silent
;   /StartWithWindows=0|1   the Startup shortcut          (a silent first install: 1)
;   /StartMenu=0|1          the Start menu shortcuts      (1)
;   /Basic=0|1              Veilcast Basic as well        (0)
;   /Hotkey=<code>          the hotkey, written into the settings file when it names none yet
;   /D=<folder>             where to install (last, unquoted)
; A choice not given is the previous install's. Exit codes: 0 installed, 1 cancelled, 2 Veilcast
; did not end, 3 a switch it does not know or a value it does not take, 4 a machine-wide install
; is there, 5 a newer version is installed for this user.
; The uninstaller ends when it is done (QuietUninstallString: Uninstall.exe /S _?=<folder>): 0
; removed, 1 cancelled, 2 Veilcast did not end (nothing removed), 6 files could not be removed
; (the installed-apps entry stays, to try again).
Unicode true
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "WordFunc.nsh"
!include "WinMessages.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veilcast"
; Written by the machine-wide MSI: two installs would be two copies started at log-on.
!define MACHINE_KEY "Software\Veilcast"
!define EXIT_NOT_ENDED 2
!define EXIT_BAD_SWITCH 3
!define EXIT_MACHINE_WIDE 4
!define EXIT_NEWER_INSTALLED 5
!define UNINSTALL_EXIT_FILES_LEFT 6
!define PUBLISHER "The Veilcast authors"

Name "Veilcast ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
; Under Program Files the program could not write its settings file: per user, beside the app.
InstallDir "$LOCALAPPDATA\Programs\Veilcast"
; An upgrade goes where the first install went (a /D= folder still wins).
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
!ifdef SIGN_SCRIPT
!uninstfinalize 'bash "${SIGN_SCRIPT}" "%1"' = 0
!endif

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Veilcast"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "Veilcast installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) ${PUBLISHER}. MIT licence."

!define MUI_ICON "..\app\icon\veilcast.ico"
!define MUI_UNICON "..\app\icon\veilcast.ico"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\Veilcast.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RUN_NOW)"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include "lang\languages.nsh"

; A running copy (Veilcast or Veilcast Basic, both of window class VEILCAST) is asked to end: it
; shows a hidden slide show again, and its program file is no longer in use. A copy that does
; not end (one that runs as administrator never gets the request) is waited for 15 s in all;
; then the user is asked to end it, and a silent run ends with its error.
!define CLOSE_WAIT_MS 15000
; 1 once this run has asked a copy to end: the install then starts it again when it is done.
Var EndedVeilcast
; The /Hotkey= code, checked; empty when none was given.
Var PresetHotkey
!macro CLOSE_RUNNING_VEILCAST un
Function ${un}CloseRunningVeilcast
    System::Call 'kernel32::GetTickCount() i .R5'
    ${Do}
        FindWindow $R0 "VEILCAST" ""
        ${If} $R0 = 0
            ${ExitDo}
        ${EndIf}
        Call ${un}CloseWaitLeft
        ${If} $R6 <= 0
            MessageBox MB_RETRYCANCEL|MB_ICONSTOP "$(NOT_ENDED)" /SD IDCANCEL IDRETRY retry
            SetErrorLevel ${EXIT_NOT_ENDED}
            Abort
            retry:
            System::Call 'kernel32::GetTickCount() i .R5'
            ${Continue}
        ${EndIf}
        System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R2)'
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R2) p .R3'
        System::Call 'user32::SendMessageTimeoutW(p R0, i ${WM_CLOSE}, p 0, p 0, i 0, i R6, *p .R4)'
        StrCpy $EndedVeilcast 1
        Call ${un}CloseWaitLeft
        ${If} $R3 P<> 0
            ${If} $R6 > 0
                System::Call 'kernel32::WaitForSingleObject(p R3, i R6) i .R4'
            ${EndIf}
            System::Call 'kernel32::CloseHandle(p R3)'
        ${Else}
            Sleep 500
        ${EndIf}
    ${Loop}
FunctionEnd

; $R6: the milliseconds left of the wait that started at $R5.
Function ${un}CloseWaitLeft
    System::Call 'kernel32::GetTickCount() i .R6'
    IntOp $R6 $R6 - $R5
    IntOp $R6 ${CLOSE_WAIT_MS} - $R6
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_VEILCAST ""
!insertmacro CLOSE_RUNNING_VEILCAST "un."

Section "Veilcast" SectionVeilcast
    SectionIn RO
    Call CloseRunningVeilcast
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}\Veilcast.exe"
    File "${PROGRAMS}\README.txt"
    File "${PROGRAMS}\LICENSE.txt"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    ; A settings file that names a hotkey already is the presenter's: it stays as it is.
    ${If} $PresetHotkey != ""
        System::Call '$PLUGINSDIR\VeilcastSetup.dll::PresetHotkeyFile(w "$INSTDIR\Veilcast.exe.ini", w "$PresetHotkey") i .r0'
        ${If} $0 = 3
            DetailPrint "$(PRESET_FAILED)"
        ${EndIf}
    ${EndIf}
SectionEnd

Section /o "Veilcast Basic" SectionBasic
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}\VeilcastBasic.exe"
SectionEnd

Section "$(SECTION_START_MENU)" SectionStartMenu
    CreateDirectory "$SMPROGRAMS\Veilcast"
    CreateShortcut "$SMPROGRAMS\Veilcast\Veilcast.lnk" "$INSTDIR\Veilcast.exe"
    ${If} ${SectionIsSelected} ${SectionBasic}
        CreateShortcut "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk" "$INSTDIR\VeilcastBasic.exe"
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\Veilcast\Uninstall Veilcast.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

Section "$(SECTION_STARTUP)" SectionStartup
    CreateShortcut "$SMSTARTUP\Veilcast.lnk" "$INSTDIR\Veilcast.exe"
SectionEnd

; On a reinstall, what an earlier install made for a component now unticked goes (the settings
; file stays).
Section "-Remove what is no longer chosen"
    ${IfNot} ${SectionIsSelected} ${SectionBasic}
        Delete "$INSTDIR\VeilcastBasic.exe"
        Delete "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk"
    ${EndIf}
    ${IfNot} ${SectionIsSelected} ${SectionStartMenu}
        Delete "$SMPROGRAMS\Veilcast\Veilcast.lnk"
        Delete "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk"
        Delete "$SMPROGRAMS\Veilcast\Uninstall Veilcast.lnk"
        RMDir "$SMPROGRAMS\Veilcast"
    ${EndIf}
    ${IfNot} ${SectionIsSelected} ${SectionStartup}
        Delete "$SMSTARTUP\Veilcast.lnk"
    ${EndIf}
SectionEnd

; The choices, kept in the installed-apps entry for the next install: 1 ticked, 0 not.
!macro KEEP_CHOICE value section
    ${If} ${SectionIsSelected} ${${section}}
        WriteRegDWORD HKCU "${UNINSTALL_KEY}" "${value}" 1
    ${Else}
        WriteRegDWORD HKCU "${UNINSTALL_KEY}" "${value}" 0
    ${EndIf}
!macroend

Section "-Installed apps entry"
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Veilcast"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Veilcast.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    ; _?= runs it in place, so that it ends only when it is done (without it, the uninstaller
    ; copies itself away, starts the copy and ends at once).
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    !insertmacro KEEP_CHOICE "VeilcastBasic" SectionBasic
    !insertmacro KEEP_CHOICE "StartMenuShortcuts" SectionStartMenu
    !insertmacro KEEP_CHOICE "StartWithWindows" SectionStartup
SectionEnd

; The copy this install ended comes back, as the user who ran the install; a first install
; starts nothing.
Section "-Start Veilcast again"
    ${If} $EndedVeilcast = 1
        Exec '"$INSTDIR\Veilcast.exe"'
    ${EndIf}
SectionEnd

; A reinstall starts from the previous install's choices, on the components page and in a
; silent install. An entry from a version that kept no choices: what that install made tells.
!macro KEPT_CHOICE value section made
    ClearErrors
    ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "${value}"
    ${If} ${Errors}
        StrCpy $0 0
        ${If} ${FileExists} "${made}"
            StrCpy $0 1
        ${EndIf}
    ${EndIf}
    ${If} $0 = 0
        !insertmacro UnselectSection ${${section}}
    ${Else}
        !insertmacro SelectSection ${${section}}
    ${EndIf}
!macroend

; A switch of the command line: "" when not given, else 0 or 1; any other value ends the
; installer with its message and EXIT_BAD_SWITCH.
!macro SWITCH_CHOICE name section
    ClearErrors
    ${GetOptions} $R9 "/${name}=" $0
    ${IfNot} ${Errors}
        ${If} $0 == "1"
            !insertmacro SelectSection ${${section}}
        ${ElseIf} $0 == "0"
            !insertmacro UnselectSection ${${section}}
        ${Else}
            StrCpy $R2 "/${name}"
            !insertmacro INIT_TEXT $R8 NOT_ZERO_OR_ONE
            Call RefuseCommandLine
        ${EndIf}
    ${EndIf}
!macroend

; A text of .onInit into a variable: $(...) there is read in the language NSIS chose before
; .onInit, so English chosen by CHOOSE_LANGUAGE takes the English define.
!macro INIT_TEXT var name
    ${If} $LANGUAGE = ${LANG_ENGLISH}
        StrCpy ${var} "${EN_${name}}"
    ${Else}
        StrCpy ${var} "$(${name})"
    ${EndIf}
!macroend

; NSIS takes Brazil's Portuguese for Portugal's and Simplified Chinese for Traditional; the
; programs have those texts for Brazil and China alone and give every other Portuguese and
; Chinese English, and so does the installer. Before any text is shown.
!macro CHOOSE_LANGUAGE
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    IntOp $1 $0 & 0x3FF
    ${If} $1 = 0x16
    ${AndIf} $0 <> 0x416
        StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${ElseIf} $1 = 0x04
    ${AndIf} $0 <> 0x804
        StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${EndIf}
!macroend

; Text for whoever started the installer: its standard output when it has one (a console, a
; file), else a message box; nothing in a silent run without one.
Function PrintText
    System::Call 'kernel32::GetStdHandle(i -11) p .r1'
    ${If} $1 P= 0
    ${OrIf} $1 P= -1
        System::Call 'kernel32::AttachConsole(i -1) i .r2'
        System::Call 'kernel32::GetStdHandle(i -11) p .r1'
    ${EndIf}
    ${If} $1 P<> 0
    ${AndIf} $1 P<> -1
        FileWrite $1 "$R8$\r$\n"
    ${Else}
        MessageBox MB_OK|MB_ICONINFORMATION "$R8" /SD IDOK
    ${EndIf}
FunctionEnd

Function RefuseCommandLine
    Call PrintText
    SetErrorLevel ${EXIT_BAD_SWITCH}
    Quit
FunctionEnd

; Each word of the command line ($R9) must be one of USAGE's: a misspelt switch would otherwise
; install with its default, and a quoted /D= into the default folder.
Function CheckCommandLineWords
    StrCpy $R1 $R9
    ${Do}
        ${Do}
            StrCpy $0 $R1 1
            ${If} $0 != " "
            ${AndIf} $0 != "$\t"
                ${ExitDo}
            ${EndIf}
            StrCpy $R1 $R1 "" 1
        ${Loop}
        ${If} $R1 == ""
            ${ExitDo}
        ${EndIf}
        ; A word runs to the next space; a quoted one to its closing quote.
        StrCpy $3 " "
        StrCpy $2 0
        StrCpy $0 $R1 1
        ${If} $0 == '"'
            StrCpy $3 '"'
            StrCpy $2 1
        ${EndIf}
        ${Do}
            StrCpy $0 $R1 1 $2
            ${If} $0 == ""
            ${OrIf} $0 == $3
                ${ExitDo}
            ${EndIf}
            IntOp $2 $2 + 1
        ${Loop}
        ${If} $3 == '"'
        ${AndIf} $0 == '"'
            IntOp $2 $2 + 1
        ${EndIf}
        StrCpy $R2 $R1 $2
        StrCpy $R1 $R1 "" $2
        Call CheckCommandLineWord
    ${Loop}
FunctionEnd

; $R2: one word. The named switches take any case, as ${GetOptions} reads them; /S is NSIS's own,
; and /s is taken for it.
Function CheckCommandLineWord
    StrCpy $0 $R2 1
    ${If} $0 == '"'
        StrCpy $1 $R2 3 1
        ${If} $1 == "/D="
            !insertmacro INIT_TEXT $R8 QUOTED_FOLDER
        ${Else}
            !insertmacro INIT_TEXT $R8 QUOTED_SWITCH
        ${EndIf}
        Call RefuseCommandLine
    ${EndIf}
    ${If} $R2 S== "/S"
    ${OrIf} $R2 == "/?"
    ${OrIf} $R2 S== "/NCRC"
        Return
    ${EndIf}
    ${If} $R2 S== "/s"
        SetSilent silent
        Return
    ${EndIf}
    ; A switch with a value: its name up to "=".
    StrCpy $2 0
    ${Do}
        StrCpy $0 $R2 1 $2
        ${If} $0 == ""
        ${OrIf} $0 == "="
            ${ExitDo}
        ${EndIf}
        IntOp $2 $2 + 1
    ${Loop}
    ${If} $0 == "="
        IntOp $2 $2 + 1
        StrCpy $1 $R2 $2
        ${If} $1 == "/StartWithWindows="
        ${OrIf} $1 == "/StartMenu="
        ${OrIf} $1 == "/Basic="
        ${OrIf} $1 == "/Hotkey="
            Return
        ${EndIf}
    ${EndIf}
    !insertmacro INIT_TEXT $R8 NOT_A_SWITCH
    !insertmacro INIT_TEXT $R3 USAGE
    StrCpy $R8 "$R8$\r$\n$R3"
    Call RefuseCommandLine
FunctionEnd

; /D= with a quote in it: NSIS takes no such folder and installs into the default one. It takes
; /D= from the first " /D=" of the command line as the program got it, to its end.
Function CheckInstallFolder
    System::Call 'kernel32::GetCommandLineW() w .r3'
    StrCpy $2 0
    StrCpy $4 ""
    ${Do}
        StrCpy $0 $3 4 $2
        ${If} $0 == ""
            ${ExitDo}
        ${EndIf}
        ${If} $0 S== " /D="
            StrCpy $4 $3 "" $2
            ${ExitDo}
        ${EndIf}
        IntOp $2 $2 + 1
    ${Loop}
    StrCpy $2 0
    ${Do}
        StrCpy $0 $4 1 $2
        ${If} $0 == ""
            ${ExitDo}
        ${EndIf}
        ${If} $0 == '"'
            StrCpy $R2 $4 "" 1
            !insertmacro INIT_TEXT $R8 QUOTED_FOLDER
            Call RefuseCommandLine
        ${EndIf}
        IntOp $2 $2 + 1
    ${Loop}
FunctionEnd

Function .onInit
    !insertmacro CHOOSE_LANGUAGE
    ${GetParameters} $R9
    ClearErrors
    ${GetOptions} $R9 "/?" $0
    ${IfNot} ${Errors}
        !insertmacro INIT_TEXT $R8 USAGE
        Call PrintText
        SetErrorLevel 0
        Quit
    ${EndIf}
    Call CheckCommandLineWords
    Call CheckInstallFolder
    ClearErrors
    ReadRegStr $0 HKLM "${MACHINE_KEY}" "InstallLocation"
    ${IfNot} ${Errors}
    ${AndIf} $0 != ""
        ReadRegStr $1 HKLM "${MACHINE_KEY}" "ProductCode"
        !insertmacro INIT_TEXT $R8 MACHINE_WIDE
        Call PrintText
        SetErrorLevel ${EXIT_MACHINE_WIDE}
        Quit
    ${EndIf}
    ; A newer version over this one: refused, as the MSI refuses it.
    ClearErrors
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
    ${IfNot} ${Errors}
        ${VersionCompare} "$0" "${VERSION}" $1
        ${If} $1 = 1
            !insertmacro INIT_TEXT $R8 NEWER_INSTALLED
            Call PrintText
            SetErrorLevel ${EXIT_NEWER_INSTALLED}
            Quit
        ${EndIf}
    ${EndIf}
    ClearErrors
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${Errors}
        !insertmacro KEPT_CHOICE "VeilcastBasic" SectionBasic "$INSTDIR\VeilcastBasic.exe"
        !insertmacro KEPT_CHOICE "StartMenuShortcuts" SectionStartMenu \
            "$SMPROGRAMS\Veilcast\Veilcast.lnk"
        !insertmacro KEPT_CHOICE "StartWithWindows" SectionStartup "$SMSTARTUP\Veilcast.lnk"
    ${EndIf}
    !insertmacro SWITCH_CHOICE "StartWithWindows" SectionStartup
    !insertmacro SWITCH_CHOICE "StartMenu" SectionStartMenu
    !insertmacro SWITCH_CHOICE "Basic" SectionBasic
    InitPluginsDir
    File "/oname=$PLUGINSDIR\VeilcastSetup.dll" "${SETUP_DLL}"
    ClearErrors
    ${GetOptions} $R9 "/Hotkey=" $PresetHotkey
    ${IfNot} ${Errors}
        System::Call '$PLUGINSDIR\VeilcastSetup.dll::IsHotkeyCode(w "$PresetHotkey") i .r0'
        ${If} $0 <> 1
            !insertmacro INIT_TEXT $R8 NOT_A_HOTKEY
            Call RefuseCommandLine
        ${EndIf}
    ${Else}
        StrCpy $PresetHotkey ""
    ${EndIf}
FunctionEnd

; The copy that the uninstall run in place starts: once that run has ended, its file and folder go.
Function un.onInit
    !insertmacro CHOOSE_LANGUAGE
    ${un.GetParameters} $R9
    ClearErrors
    ${un.GetOptions} $R9 "/RemoveAfter=" $0
    ${IfNot} ${Errors}
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r0) p .r1'
        ${If} $1 P<> 0
            System::Call 'kernel32::WaitForSingleObject(p r1, i 30000) i .r2'
            System::Call 'kernel32::CloseHandle(p r1)'
        ${EndIf}
        Delete "$INSTDIR\Uninstall.exe"
        RMDir "$INSTDIR"
        Quit
    ${EndIf}
FunctionEnd

; Exactly what the installer made goes; the settings file only when the user agrees (a silent
; uninstall keeps it). Its exit code tells what happened (see the top of this file).
!macro FILE_LEFT path
    ${If} ${FileExists} "${path}"
        StrCpy $R7 "$R7$\r$\n${path}"
    ${EndIf}
!macroend

Section "Uninstall"
    Call un.CloseRunningVeilcast
    Delete "$INSTDIR\Veilcast.exe"
    Delete "$INSTDIR\VeilcastBasic.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$SMPROGRAMS\Veilcast\Veilcast.lnk"
    Delete "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk"
    Delete "$SMPROGRAMS\Veilcast\Uninstall Veilcast.lnk"
    RMDir "$SMPROGRAMS\Veilcast"
    Delete "$SMSTARTUP\Veilcast.lnk"
    StrCpy $R7 ""
    !insertmacro FILE_LEFT "$INSTDIR\Veilcast.exe"
    !insertmacro FILE_LEFT "$INSTDIR\VeilcastBasic.exe"
    !insertmacro FILE_LEFT "$INSTDIR\README.txt"
    !insertmacro FILE_LEFT "$INSTDIR\LICENSE.txt"
    !insertmacro FILE_LEFT "$SMPROGRAMS\Veilcast\Veilcast.lnk"
    !insertmacro FILE_LEFT "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk"
    !insertmacro FILE_LEFT "$SMPROGRAMS\Veilcast\Uninstall Veilcast.lnk"
    !insertmacro FILE_LEFT "$SMSTARTUP\Veilcast.lnk"
    ${If} $R7 != ""
        ; The entry and the uninstaller stay, to try again once the files are free.
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(FILES_LEFT)$R7" /SD IDOK
        SetErrorLevel ${UNINSTALL_EXIT_FILES_LEFT}
        Return
    ${EndIf}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} ${FileExists} "$INSTDIR\Veilcast.exe.ini"
        MessageBox MB_YESNO|MB_ICONQUESTION "$(REMOVE_SETTINGS)" /SD IDNO IDNO keepSettings
        Delete "$INSTDIR\Veilcast.exe.ini"
        keepSettings:
    ${EndIf}
    ; Run in place (_?=), the uninstaller cannot delete its own running file: a copy of it in the
    ; temporary folder waits for this one to end, then removes the file and the folder.
    ${If} $EXEDIR == $INSTDIR
        GetTempFileName $0
        Delete $0
        CreateDirectory $0
        CopyFiles /SILENT "$INSTDIR\Uninstall.exe" "$0\Uninstall.exe"
        System::Call 'kernel32::GetCurrentProcessId() i .r1'
        Exec '"$0\Uninstall.exe" /RemoveAfter=$1 _?=$INSTDIR'
    ${Else}
        Delete "$INSTDIR\Uninstall.exe"
        RMDir "$INSTDIR"
    ${EndIf}
SectionEnd
