; The installer's own texts in Polish.
LangString RUN_NOW ${LANG_POLISH} "Uruchom teraz Veilcast"
LangString SECTION_START_MENU ${LANG_POLISH} "Skróty w menu Start"
LangString SECTION_STARTUP ${LANG_POLISH} "Uruchamiaj Veilcast razem z systemem Windows"
LangString NOT_ENDED ${LANG_POLISH} "Veilcast działa i nie zakończył się na żądanie. Wybierz Zakończ w menu jego ikony w obszarze powiadomień, a potem Ponów próbę."
LangString PRESET_FAILED ${LANG_POLISH} "Nie udało się zapisać skrótu w pliku $INSTDIR\Veilcast.exe.ini."
