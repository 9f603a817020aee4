; The per-user installer: no administrator prompt, a folder the program can write its settings
; file beside, Start menu and Startup shortcuts, and an entry in the list of installed apps.
; scripts/release.sh builds it:
;   makensis /DVERSION=x.y.z /DPROGRAMS=<folder with the programs and texts> /DOUTFILE=<exe>
;            [/DSIGN_SCRIPT=<scripts/sign.sh>]   the uninstaller is signed as it is written
Unicode true
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veilcast"
!define PUBLISHER "The Veilcast authors"

Name "Veilcast ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
; Under Program Files the program could not write its settings file: per user, beside the app.
InstallDir "$LOCALAPPDATA\Programs\Veilcast"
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
; shows a hidden slide show again, and its program file is no longer in use.
!macro CLOSE_RUNNING_VEILCAST un
Function ${un}CloseRunningVeilcast
    StrCpy $R1 0
    ${Do}
        FindWindow $R0 "VEILCAST" ""
        ${If} $R0 = 0
            ${ExitDo}
        ${EndIf}
        ${If} $R1 >= 20
            MessageBox MB_OK|MB_ICONSTOP "Veilcast is running and did not end when asked to. \
                Choose Exit from its tray menu, then run this again." /SD IDOK
            Abort
        ${EndIf}
        System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R2)'
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R2) p .R3'
        SendMessage $R0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
        ${If} $R3 P<> 0
            System::Call 'kernel32::WaitForSingleObject(p R3, i 5000) i .R4'
            System::Call 'kernel32::CloseHandle(p R3)'
        ${Else}
            Sleep 500
        ${EndIf}
        IntOp $R1 $R1 + 1
    ${Loop}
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
    ${If} ${FileExists} "$INSTDIR\VeilcastBasic.exe"
        CreateShortcut "$SMPROGRAMS\Veilcast\Veilcast Basic.lnk" "$INSTDIR\VeilcastBasic.exe"
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\Veilcast\Uninstall Veilcast.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

Section "Start Veilcast when Windows starts" SectionStartup
    CreateShortcut "$SMSTARTUP\Veilcast.lnk" "$INSTDIR\Veilcast.exe"
SectionEnd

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
SectionEnd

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
