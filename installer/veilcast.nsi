; The per-user installer: no administrator prompt, a folder the program can write its settings
; file beside, Start menu and Startup shortcuts, and an entry in the list of installed apps.
; scripts/release.sh builds it:
;   makensis /DVERSION=x.y.z /DPROGRAMS=<folder with the programs and texts> /DOUTFILE=<exe>
;            [/DSIGN_SCRIPT=<scripts/sign.sh>]   the uninstaller is signed as it is written
Unicode true
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "WinMessages.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veilcast"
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
!define MUI_FINISHPAGE_RUN_TEXT "Start Veilcast now"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running copy (Veilcast or Veilcast Basic, both of window class VEILCAST) is asked to end: it
; shows a hidden slide show again, and its program file is no longer in use. A copy that does
; not end (one that runs as administrator never gets the request) is waited for 15 s in all;
; then the user is asked to end it, and a silent run ends with its error.
!define CLOSE_WAIT_MS 15000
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
            MessageBox MB_RETRYCANCEL|MB_ICONSTOP "Veilcast is running and did not end when \
                asked to. Choose Exit from its tray menu, then Retry." /SD IDCANCEL IDRETRY retry
            Abort
            retry:
            System::Call 'kernel32::GetTickCount() i .R5'
            ${Continue}
        ${EndIf}
        System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R2)'
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R2) p .R3'
        System::Call 'user32::SendMessageTimeoutW(p R0, i ${WM_CLOSE}, p 0, p 0, i 0, i R6, *p .R4)'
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
SectionEnd

Section /o "Veilcast Basic" SectionBasic
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}\VeilcastBasic.exe"
SectionEnd

Section "Start menu shortcuts" SectionStartMenu
    CreateDirectory "$SMPROGRAMS\Veilcast"
    CreateShortcut "$SMPROGRAMS\Veilcast\Veilcast.lnk" "$INSTDIR\Veilcast.exe"
    ${If} ${SectionIsSelected} ${SectionBasic}
        CreateShortcut "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk" "$INSTDIR\VeilcastBasic.exe"
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\Veilcast\Uninstall Veilcast.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

Section "Start Veilcast when Windows starts" SectionStartup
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
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    !insertmacro KEEP_CHOICE "VeilcastBasic" SectionBasic
    !insertmacro KEEP_CHOICE "StartMenuShortcuts" SectionStartMenu
    !insertmacro KEEP_CHOICE "StartWithWindows" SectionStartup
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

Function .onInit
    ClearErrors
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${Errors}
        !insertmacro KEPT_CHOICE "VeilcastBasic" SectionBasic "$INSTDIR\VeilcastBasic.exe"
        !insertmacro KEPT_CHOICE "StartMenuShortcuts" SectionStartMenu \
            "$SMPROGRAMS\Veilcast\Veilcast.lnk"
        !insertmacro KEPT_CHOICE "StartWithWindows" SectionStartup "$SMSTARTUP\Veilcast.lnk"
    ${EndIf}
FunctionEnd

; Exactly what the installer made goes; the settings file only when the user agrees (a silent
; uninstall keeps it).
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
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} ${FileExists} "$INSTDIR\Veilcast.exe.ini"
        MessageBox MB_YESNO|MB_ICONQUESTION "Remove your Veilcast settings (the hotkey you \
            chose) as well?" /SD IDNO IDNO keepSettings
        Delete "$INSTDIR\Veilcast.exe.ini"
        keepSettings:
    ${EndIf}
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
