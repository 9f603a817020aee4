; The installer's own texts in German.
LangString RUN_NOW ${LANG_GERMAN} "Veilcast jetzt starten"
LangString SECTION_START_MENU ${LANG_GERMAN} "Verknüpfungen im Startmenü"
LangString SECTION_STARTUP ${LANG_GERMAN} "Veilcast mit Windows starten"
LangString NOT_ENDED ${LANG_GERMAN} "Veilcast läuft noch und hat sich auf Anfrage nicht beendet. Wählen Sie im Menü seines Symbols im Infobereich „Beenden“ und dann „Wiederholen“."
LangString PRESET_FAILED ${LANG_GERMAN} "Das Tastenkürzel konnte nicht in $INSTDIR\Veilcast.exe.ini geschrieben werden."
LangString USAGE ${LANG_GERMAN} "Veilcast ${VERSION}, Installation für den aktuellen Benutzer.$\r$\n\
/S                     ohne Rückfragen installieren$\r$\n\
/StartWithWindows=0|1  Verknüpfung im Autostart (1 bei der ersten Installation)$\r$\n\
/StartMenu=0|1         Verknüpfungen im Startmenü (1 bei der ersten Installation)$\r$\n\
/Basic=0|1             auch Veilcast Basic (0 bei der ersten Installation)$\r$\n\
/Hotkey=<Code>         das Tastenkürzel, wie es die Einstellungsdatei speichert (120 ist F9);$\r$\n                       nur in eine Einstellungsdatei geschrieben, die noch keins enthält$\r$\n\
/D=<Ordner>            Installationsordner; als Letztes und ohne Anführungszeichen$\r$\n\
Was nicht angegeben ist, bleibt wie bei der vorigen Installation.$\r$\n"
LangString NOT_A_SWITCH ${LANG_GERMAN} "$R2 kennt dieses Installationsprogramm nicht. Möglich sind:"
LangString QUOTED_FOLDER ${LANG_GERMAN} "$R2: /D= steht als Letztes und ohne Anführungszeichen, auch bei einem Ordner mit Leerzeichen (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_GERMAN} "$R2: Dieses Installationsprogramm nimmt keine Schalter in Anführungszeichen an (/? zeigt alle)."
LangString NOT_ZERO_OR_ONE ${LANG_GERMAN} "$R2 erwartet 0 oder 1, nicht „$0“."
LangString NOT_A_HOTKEY ${LANG_GERMAN} "/Hotkey erwartet den Code eines Tastenkürzels, wie ihn die Einstellungsdatei speichert (120 ist F9, 3144 ist Win + Shift + H), nicht „$PresetHotkey“."
LangString MACHINE_WIDE ${LANG_GERMAN} "Veilcast ist auf diesem Computer bereits für alle Benutzer installiert, in $0. Entfernen Sie zuerst diese Installation (Einstellungen, Apps, Veilcast; oder msiexec /x $1) und starten Sie dann dieses Installationsprogramm erneut."
LangString NEWER_INSTALLED ${LANG_GERMAN} "Für diesen Benutzer ist Veilcast $0 installiert, eine neuere Version als die ${VERSION} dieses Installationsprogramms. Deinstallieren Sie sie zuerst (Einstellungen, Apps, Veilcast), um diese hier zu installieren."
LangString FILES_LEFT ${LANG_GERMAN} "Diese Dateien konnten nicht entfernt werden (vielleicht hat ein anderes Programm sie geöffnet):"
LangString REMOVE_SETTINGS ${LANG_GERMAN} "Auch Ihre Veilcast-Einstellungen (das gewählte Tastenkürzel) entfernen?"
