; The installer's own texts in Polish.
LangString RUN_NOW ${LANG_POLISH} "Uruchom teraz Veilcast"
LangString SECTION_START_MENU ${LANG_POLISH} "Skróty w menu Start"
LangString SECTION_STARTUP ${LANG_POLISH} "Uruchamiaj Veilcast razem z systemem Windows"
LangString NOT_ENDED ${LANG_POLISH} "Veilcast działa i nie zakończył się na żądanie. Wybierz Zakończ w menu jego ikony w obszarze powiadomień, a potem Ponów próbę."
LangString PRESET_FAILED ${LANG_POLISH} "Nie udało się zapisać skrótu w pliku $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_POLISH} "Instalator programu Veilcast ${VERSION} dla bieżącego użytkownika.$\r$\n\
/S                     instalacja bez pytań$\r$\n\
/StartWithWindows=0|1  skrót w folderze Autostart (1 przy pierwszej instalacji)$\r$\n\
/StartMenu=0|1         skróty w menu Start (1 przy pierwszej instalacji)$\r$\n\
/Basic=0|1             także Veilcast Basic (0 przy pierwszej instalacji)$\r$\n\
/Hotkey=<kod>          skrót klawiszowy w postaci, w jakiej zapisuje go plik ustawień (120 to F9);$\r$\n                       zapisywany tylko w pliku ustawień, który nie ma jeszcze żadnego$\r$\n\
/D=<folder>            folder instalacji; na końcu, bez cudzysłowu$\r$\n\
Czego nie podano, zostaje tak jak przy poprzedniej instalacji.$\r$\n"
LangString NOT_A_SWITCH ${LANG_POLISH} "$R2 nie jest opcją tego instalatora. Dostępne opcje:"
LangString QUOTED_FOLDER ${LANG_POLISH} "$R2: /D= podaje się na końcu i bez cudzysłowu, także dla folderu ze spacjami (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_POLISH} "$R2: ten instalator nie przyjmuje opcji w cudzysłowie (/? je wyświetla)."
LangString NOT_ZERO_OR_ONE ${LANG_POLISH} "$R2 przyjmuje 0 lub 1, a nie „$0”."
LangString NOT_A_HOTKEY ${LANG_POLISH} "/Hotkey oczekuje kodu skrótu w postaci, w jakiej zapisuje go plik ustawień (120 to F9, 3144 to Win + Shift + H), a nie „$PresetHotkey”."
LangString MACHINE_WIDE ${LANG_POLISH} "Veilcast jest już zainstalowany dla wszystkich użytkowników tego komputera, w folderze $0. Najpierw usuń tamtą instalację (Ustawienia, Aplikacje, Veilcast; albo msiexec /x $1), a potem uruchom ten instalator ponownie."
LangString NEWER_INSTALLED ${LANG_POLISH} "Dla tego użytkownika jest zainstalowany Veilcast $0, nowszy niż wersja ${VERSION} z tego instalatora. Aby zainstalować tę wersję, najpierw odinstaluj tamtą (Ustawienia, Aplikacje, Veilcast)."
LangString FILES_LEFT ${LANG_POLISH} "Nie udało się usunąć tych plików (może są otwarte w innym programie):"
LangString REMOVE_SETTINGS ${LANG_POLISH} "Usunąć też ustawienia programu Veilcast (wybrany skrót)?"
