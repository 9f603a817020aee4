; The installer's own texts in French.
LangString RUN_NOW ${LANG_FRENCH} "Lancer Veilcast maintenant"
LangString SECTION_START_MENU ${LANG_FRENCH} "Raccourcis dans le menu Démarrer"
LangString SECTION_STARTUP ${LANG_FRENCH} "Lancer Veilcast au démarrage de Windows"
LangString NOT_ENDED ${LANG_FRENCH} "Veilcast est ouvert et ne s'est pas fermé quand on le lui a demandé. Choisissez Quitter dans le menu de son icône de la zone de notification, puis Recommencer."
LangString PRESET_FAILED ${LANG_FRENCH} "Le raccourci n'a pas pu être écrit dans $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_FRENCH} "Installation de Veilcast ${VERSION} pour cet utilisateur.$\r$\n\
/S                     installation silencieuse$\r$\n\
/StartWithWindows=0|1  raccourci dans le dossier Démarrage (1 à la première installation)$\r$\n\
/StartMenu=0|1         raccourcis dans le menu Démarrer (1 à la première installation)$\r$\n\
/Basic=0|1             installer aussi Veilcast Basic (0 à la première installation)$\r$\n\
/Hotkey=<code>         le raccourci clavier, tel que l'enregistre le fichier de paramètres (120 = F9) ;$\r$\n                       écrit seulement dans un fichier de paramètres qui n'en contient pas encore$\r$\n\
/D=<dossier>           dossier d'installation ; en dernier, sans guillemets$\r$\n\
Un choix non précisé reprend celui de l'installation précédente.$\r$\n"
LangString NOT_A_SWITCH ${LANG_FRENCH} "$R2 n'est pas une option de ce programme d'installation. Options acceptées :"
LangString QUOTED_FOLDER ${LANG_FRENCH} "$R2 : /D= se place en dernier et sans guillemets, même pour un dossier dont le nom contient des espaces (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_FRENCH} "$R2 : ce programme d'installation n'accepte pas d'options entre guillemets (/? les liste)."
LangString NOT_ZERO_OR_ONE ${LANG_FRENCH} "$R2 accepte 0 ou 1, pas « $0 »."
LangString NOT_A_HOTKEY ${LANG_FRENCH} "/Hotkey attend le code d'un raccourci tel que l'enregistre le fichier de paramètres (120 = F9, 3144 = Win + Shift + H), pas « $PresetHotkey »."
LangString MACHINE_WIDE ${LANG_FRENCH} "Veilcast est déjà installé pour tous les utilisateurs de cet ordinateur, dans $0. Désinstallez d'abord cette installation (Paramètres, Applications, Veilcast ; ou msiexec /x $1), puis relancez ce programme d'installation."
LangString NEWER_INSTALLED ${LANG_FRENCH} "Veilcast $0 est installé pour cet utilisateur : c'est une version plus récente que la ${VERSION} de ce programme d'installation. Désinstallez-la d'abord (Paramètres, Applications, Veilcast) pour installer celle-ci."
LangString FILES_LEFT ${LANG_FRENCH} "Ces fichiers n'ont pas pu être supprimés (un autre programme les a peut-être ouverts) :"
LangString REMOVE_SETTINGS ${LANG_FRENCH} "Supprimer aussi vos paramètres de Veilcast (le raccourci choisi) ?"
