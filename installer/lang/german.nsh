; The installer's own texts in German.
LangString RUN_NOW ${LANG_GERMAN} "Veilcast jetzt starten"
LangString SECTION_START_MENU ${LANG_GERMAN} "Verknüpfungen im Startmenü"
LangString SECTION_STARTUP ${LANG_GERMAN} "Veilcast mit Windows starten"
LangString NOT_ENDED ${LANG_GERMAN} "Veilcast läuft noch und hat sich auf Anfrage nicht beendet. Wählen Sie im Menü seines Symbols im Infobereich „Beenden“ und dann „Wiederholen“."
LangString PRESET_FAILED ${LANG_GERMAN} "Das Tastenkürzel konnte nicht in $INSTDIR\Veilcast.exe.ini geschrieben werden."
