; The installer's own texts in Dutch.
LangString RUN_NOW ${LANG_DUTCH} "Veilcast nu starten"
LangString SECTION_START_MENU ${LANG_DUTCH} "Snelkoppelingen in het menu Start"
LangString SECTION_STARTUP ${LANG_DUTCH} "Veilcast starten met Windows"
LangString NOT_ENDED ${LANG_DUTCH} "Veilcast draait nog en is niet afgesloten toen daarom werd gevraagd. Kies Afsluiten in het menu van het pictogram in het systeemvak en daarna Opnieuw."
LangString PRESET_FAILED ${LANG_DUTCH} "De sneltoets kon niet worden opgeslagen in $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_DUTCH} "Installatieprogramma van Veilcast ${VERSION}, voor deze gebruiker.$\r$\n\
/S                     installeren zonder vragen$\r$\n\
/StartWithWindows=0|1  snelkoppeling in Opstarten (1 bij een eerste installatie)$\r$\n\
/StartMenu=0|1         snelkoppelingen in het menu Start (1 bij een eerste installatie)$\r$\n\
/Basic=0|1             ook Veilcast Basic installeren (0 bij een eerste installatie)$\r$\n\
/Hotkey=<code>         de sneltoets, zoals het instellingenbestand hem opslaat (120 is F9);$\r$\n                       alleen opgeslagen in een instellingenbestand dat er nog geen heeft$\r$\n\
/D=<map>               installatiemap; als laatste, zonder aanhalingstekens$\r$\n\
Wat niet is opgegeven, blijft zoals bij de vorige installatie.$\r$\n"
LangString NOT_A_SWITCH ${LANG_DUTCH} "$R2 is geen optie van dit installatieprogramma. De opties zijn:"
LangString QUOTED_FOLDER ${LANG_DUTCH} "$R2: /D= komt als laatste en zonder aanhalingstekens, ook voor een map met spaties (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_DUTCH} "$R2: dit installatieprogramma neemt geen opties tussen aanhalingstekens aan (/? toont ze)."
LangString NOT_ZERO_OR_ONE ${LANG_DUTCH} "$R2 neemt 0 of 1, niet ‘$0’."
LangString NOT_A_HOTKEY ${LANG_DUTCH} "/Hotkey verwacht de code van een sneltoets zoals het instellingenbestand die opslaat (120 is F9, 3144 is Win + Shift + H), niet ‘$PresetHotkey’."
LangString MACHINE_WIDE ${LANG_DUTCH} "Veilcast is al geïnstalleerd voor alle gebruikers van deze computer, in $0. Verwijder eerst die installatie (Instellingen, Apps, Veilcast; of msiexec /x $1) en start daarna dit installatieprogramma opnieuw."
LangString NEWER_INSTALLED ${LANG_DUTCH} "Voor deze gebruiker is Veilcast $0 geïnstalleerd, nieuwer dan versie ${VERSION} van dit installatieprogramma. Verwijder die eerst (Instellingen, Apps, Veilcast) om deze te installeren."
LangString FILES_LEFT ${LANG_DUTCH} "Deze bestanden konden niet worden verwijderd (misschien heeft een ander programma ze geopend):"
LangString REMOVE_SETTINGS ${LANG_DUTCH} "Ook je Veilcast-instellingen (de gekozen sneltoets) verwijderen?"
