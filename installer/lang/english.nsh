; The installer's own texts in English, the language of every display language it has no translation for.
LangString RUN_NOW ${LANG_ENGLISH} "Start Veilcast now"
LangString SECTION_START_MENU ${LANG_ENGLISH} "Start menu shortcuts"
LangString SECTION_STARTUP ${LANG_ENGLISH} "Start Veilcast when Windows starts"
LangString NOT_ENDED ${LANG_ENGLISH} "Veilcast is running and did not end when asked to. Choose Exit from its tray menu, then Retry."
LangString PRESET_FAILED ${LANG_ENGLISH} "The hotkey could not be written into $INSTDIR\Veilcast.exe.ini."
; The texts .onInit shows are defines as well: NSIS reads $(...) there in the language it chose
; before .onInit, and English may be chosen only in .onInit (see CHOOSE_LANGUAGE).
!define EN_USAGE "Veilcast ${VERSION} installer, for this user.$\r$\n\
/S                     install silently$\r$\n\
/StartWithWindows=0|1  the Startup shortcut (1 on a first install)$\r$\n\
/StartMenu=0|1         the Start menu shortcuts (1 on a first install)$\r$\n\
/Basic=0|1             Veilcast Basic as well (0 on a first install)$\r$\n\
/Hotkey=<code>         the hotkey, as the settings file stores it (120 is F9);$\r$\n                       written only into a settings file that names none yet$\r$\n\
/D=<folder>            where to install; last, unquoted$\r$\n\
A choice not given is the one the previous install made.$\r$\n"
LangString USAGE ${LANG_ENGLISH} "${EN_USAGE}"
; $R2: the word of the command line.
!define EN_NOT_A_SWITCH "$R2 is no switch of this installer. It takes:"
LangString NOT_A_SWITCH ${LANG_ENGLISH} "${EN_NOT_A_SWITCH}"
!define EN_QUOTED_FOLDER "$R2: /D= comes last and without quotes, also for a folder with spaces (/D=C:\Tools\Veil cast)."
LangString QUOTED_FOLDER ${LANG_ENGLISH} "${EN_QUOTED_FOLDER}"
!define EN_QUOTED_SWITCH "$R2: this installer takes no quoted switches (/? lists them)."
LangString QUOTED_SWITCH ${LANG_ENGLISH} "${EN_QUOTED_SWITCH}"
; $R2: the switch (/StartMenu), $0: the value given.
!define EN_NOT_ZERO_OR_ONE "$R2 takes 0 or 1, not $\"$0$\"."
LangString NOT_ZERO_OR_ONE ${LANG_ENGLISH} "${EN_NOT_ZERO_OR_ONE}"
!define EN_NOT_A_HOTKEY "/Hotkey takes a hotkey code as the settings file stores it (120 is F9, 3144 is Win + Shift + H), not $\"$PresetHotkey$\"."
LangString NOT_A_HOTKEY ${LANG_ENGLISH} "${EN_NOT_A_HOTKEY}"
; $0: the machine-wide install's folder, $1: its product code.
!define EN_MACHINE_WIDE "Veilcast is already installed for all users of this computer, in $0. Remove that install first (Settings, Apps, Veilcast; or msiexec /x $1), then run this installer again."
LangString MACHINE_WIDE ${LANG_ENGLISH} "${EN_MACHINE_WIDE}"
; $0: the version installed.
!define EN_NEWER_INSTALLED "Veilcast $0 is installed for this user, newer than this installer's ${VERSION}. Uninstall it first (Settings, Apps, Veilcast) to install this one."
LangString NEWER_INSTALLED ${LANG_ENGLISH} "${EN_NEWER_INSTALLED}"
; The uninstaller's; the files follow, one a line.
LangString FILES_LEFT ${LANG_ENGLISH} "These files could not be removed (another program may have them open):"
LangString REMOVE_SETTINGS ${LANG_ENGLISH} "Remove your Veilcast settings (the hotkey you chose) as well?"
