; The installer's own texts in Dutch.
LangString RUN_NOW ${LANG_DUTCH} "Veilcast nu starten"
LangString SECTION_START_MENU ${LANG_DUTCH} "Snelkoppelingen in het menu Start"
LangString SECTION_STARTUP ${LANG_DUTCH} "Veilcast starten met Windows"
LangString NOT_ENDED ${LANG_DUTCH} "Veilcast draait nog en is niet afgesloten toen daarom werd gevraagd. Kies Afsluiten in het menu van het pictogram in het systeemvak en daarna Opnieuw."
LangString PRESET_FAILED ${LANG_DUTCH} "De sneltoets kon niet worden opgeslagen in $INSTDIR\Veilcast.exe.ini."
