; The installer's own texts in English, the language of every display language it has no translation for.
LangString RUN_NOW ${LANG_ENGLISH} "Start Veilcast now"
LangString SECTION_START_MENU ${LANG_ENGLISH} "Start menu shortcuts"
LangString SECTION_STARTUP ${LANG_ENGLISH} "Start Veilcast when Windows starts"
LangString NOT_ENDED ${LANG_ENGLISH} "Veilcast is running and did not end when asked to. Choose Exit from its tray menu, then Retry."
LangString PRESET_FAILED ${LANG_ENGLISH} "The hotkey could not be written into $INSTDIR\Veilcast.exe.ini."
