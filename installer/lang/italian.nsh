; The installer's own texts in Italian.
LangString RUN_NOW ${LANG_ITALIAN} "Avvia Veilcast ora"
LangString SECTION_START_MENU ${LANG_ITALIAN} "Collegamenti nel menu Start"
LangString SECTION_STARTUP ${LANG_ITALIAN} "Avvia Veilcast all'avvio di Windows"
LangString NOT_ENDED ${LANG_ITALIAN} "Veilcast è aperto e non si è chiuso quando richiesto. Scegli Esci dal menu della sua icona nell'area di notifica, poi Riprova."
LangString PRESET_FAILED ${LANG_ITALIAN} "Non è stato possibile scrivere la scorciatoia in $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_ITALIAN} "Installazione di Veilcast ${VERSION} per questo utente.$\r$\n\
/S                     installa senza fare domande$\r$\n\
/StartWithWindows=0|1  collegamento in Esecuzione automatica (1 alla prima installazione)$\r$\n\
/StartMenu=0|1         collegamenti nel menu Start (1 alla prima installazione)$\r$\n\
/Basic=0|1             installa anche Veilcast Basic (0 alla prima installazione)$\r$\n\
/Hotkey=<codice>       la scorciatoia, come la salva il file delle impostazioni (120 è F9);$\r$\n                       scritta solo in un file delle impostazioni che non ne contiene ancora una$\r$\n\
/D=<cartella>          cartella di installazione; per ultima, senza virgolette$\r$\n\
Ciò che non viene indicato resta come nell'installazione precedente.$\r$\n"
LangString NOT_A_SWITCH ${LANG_ITALIAN} "$R2 non è un'opzione di questo programma di installazione. Le opzioni sono:"
LangString QUOTED_FOLDER ${LANG_ITALIAN} "$R2: /D= va per ultima e senza virgolette, anche per una cartella con spazi (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_ITALIAN} "$R2: questo programma di installazione non accetta opzioni tra virgolette (/? le elenca)."
LangString NOT_ZERO_OR_ONE ${LANG_ITALIAN} "$R2 accetta 0 o 1, non «$0»."
LangString NOT_A_HOTKEY ${LANG_ITALIAN} "/Hotkey vuole il codice di una scorciatoia come lo salva il file delle impostazioni (120 è F9, 3144 è Win + Shift + H), non «$PresetHotkey»."
LangString MACHINE_WIDE ${LANG_ITALIAN} "Veilcast è già installato per tutti gli utenti di questo computer, in $0. Rimuovi prima quell'installazione (Impostazioni, App, Veilcast; oppure msiexec /x $1), poi avvia di nuovo questo programma di installazione."
LangString NEWER_INSTALLED ${LANG_ITALIAN} "Per questo utente è installato Veilcast $0, più recente della versione ${VERSION} di questo programma di installazione. Disinstallalo prima (Impostazioni, App, Veilcast) per installare questa."
LangString FILES_LEFT ${LANG_ITALIAN} "Non è stato possibile rimuovere questi file (forse sono aperti in un altro programma):"
LangString REMOVE_SETTINGS ${LANG_ITALIAN} "Rimuovere anche le impostazioni di Veilcast (la scorciatoia scelta)?"
