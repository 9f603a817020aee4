; The installer's own texts in Spanish.
LangString RUN_NOW ${LANG_SPANISH} "Iniciar Veilcast ahora"
LangString SECTION_START_MENU ${LANG_SPANISH} "Accesos directos en el menú Inicio"
LangString SECTION_STARTUP ${LANG_SPANISH} "Iniciar Veilcast al iniciar Windows"
LangString NOT_ENDED ${LANG_SPANISH} "Veilcast está abierto y no se cerró cuando se le pidió. Elija Salir en el menú de su icono del área de notificación y luego Reintentar."
LangString PRESET_FAILED ${LANG_SPANISH} "No se pudo escribir el atajo en $INSTDIR\Veilcast.exe.ini."
