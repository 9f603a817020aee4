; The installer's own texts in Spanish.
LangString RUN_NOW ${LANG_SPANISH} "Iniciar Veilcast ahora"
LangString SECTION_START_MENU ${LANG_SPANISH} "Accesos directos en el menú Inicio"
LangString SECTION_STARTUP ${LANG_SPANISH} "Iniciar Veilcast al iniciar Windows"
LangString NOT_ENDED ${LANG_SPANISH} "Veilcast está abierto y no se cerró cuando se le pidió. Elija Salir en el menú de su icono del área de notificación y luego Reintentar."
LangString PRESET_FAILED ${LANG_SPANISH} "No se pudo escribir el atajo en $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_SPANISH} "Instalador de Veilcast ${VERSION} para este usuario.$\r$\n\
/S                     instalar sin preguntas$\r$\n\
/StartWithWindows=0|1  acceso directo en Inicio de Windows (1 en la primera instalación)$\r$\n\
/StartMenu=0|1         accesos directos en el menú Inicio (1 en la primera instalación)$\r$\n\
/Basic=0|1             instalar también Veilcast Basic (0 en la primera instalación)$\r$\n\
/Hotkey=<código>       el atajo, tal como lo guarda el archivo de configuración (120 es F9);$\r$\n                       solo se escribe en un archivo de configuración que aún no tenga ninguno$\r$\n\
/D=<carpeta>           carpeta de instalación; al final y sin comillas$\r$\n\
Lo que no se indique queda como en la instalación anterior.$\r$\n"
LangString NOT_A_SWITCH ${LANG_SPANISH} "$R2 no es una opción de este instalador. Las opciones son:"
LangString QUOTED_FOLDER ${LANG_SPANISH} "$R2: /D= va al final y sin comillas, también para una carpeta con espacios (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_SPANISH} "$R2: este instalador no admite opciones entre comillas (/? las muestra)."
LangString NOT_ZERO_OR_ONE ${LANG_SPANISH} "$R2 admite 0 o 1, no «$0»."
LangString NOT_A_HOTKEY ${LANG_SPANISH} "/Hotkey espera el código de un atajo tal como lo guarda el archivo de configuración (120 es F9, 3144 es Win + Shift + H), no «$PresetHotkey»."
LangString MACHINE_WIDE ${LANG_SPANISH} "Veilcast ya está instalado para todos los usuarios de este equipo, en $0. Quite primero esa instalación (Configuración, Aplicaciones, Veilcast; o msiexec /x $1) y vuelva a ejecutar este instalador."
LangString NEWER_INSTALLED ${LANG_SPANISH} "Este usuario tiene instalado Veilcast $0, una versión más reciente que la ${VERSION} de este instalador. Desinstálela primero (Configuración, Aplicaciones, Veilcast) para instalar esta."
LangString FILES_LEFT ${LANG_SPANISH} "No se pudieron quitar estos archivos (puede que otro programa los tenga abiertos):"
LangString REMOVE_SETTINGS ${LANG_SPANISH} "¿Quitar también su configuración de Veilcast (el atajo que eligió)?"
