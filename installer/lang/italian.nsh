; The installer's own texts in Italian.
LangString RUN_NOW ${LANG_ITALIAN} "Avvia Veilcast ora"
LangString SECTION_START_MENU ${LANG_ITALIAN} "Collegamenti nel menu Start"
LangString SECTION_STARTUP ${LANG_ITALIAN} "Avvia Veilcast all'avvio di Windows"
LangString NOT_ENDED ${LANG_ITALIAN} "Veilcast è aperto e non si è chiuso quando richiesto. Scegli Esci dal menu della sua icona nell'area di notifica, poi Riprova."
LangString PRESET_FAILED ${LANG_ITALIAN} "Non è stato possibile scrivere la scorciatoia in $INSTDIR\Veilcast.exe.ini."
