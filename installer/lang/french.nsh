; The installer's own texts in French.
LangString RUN_NOW ${LANG_FRENCH} "Lancer Veilcast maintenant"
LangString SECTION_START_MENU ${LANG_FRENCH} "Raccourcis dans le menu Démarrer"
LangString SECTION_STARTUP ${LANG_FRENCH} "Lancer Veilcast au démarrage de Windows"
LangString NOT_ENDED ${LANG_FRENCH} "Veilcast est ouvert et ne s'est pas fermé quand on le lui a demandé. Choisissez Quitter dans le menu de son icône de la zone de notification, puis Recommencer."
LangString PRESET_FAILED ${LANG_FRENCH} "Le raccourci n'a pas pu être écrit dans $INSTDIR\Veilcast.exe.ini."
