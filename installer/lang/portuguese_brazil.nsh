; The installer's own texts in PortugueseBR.
LangString RUN_NOW ${LANG_PORTUGUESEBR} "Iniciar o Veilcast agora"
LangString SECTION_START_MENU ${LANG_PORTUGUESEBR} "Atalhos no menu Iniciar"
LangString SECTION_STARTUP ${LANG_PORTUGUESEBR} "Iniciar o Veilcast com o Windows"
LangString NOT_ENDED ${LANG_PORTUGUESEBR} "O Veilcast está aberto e não foi fechado quando solicitado. Escolha Sair no menu do ícone dele na área de notificação e depois Repetir."
LangString PRESET_FAILED ${LANG_PORTUGUESEBR} "Não foi possível gravar o atalho em $INSTDIR\Veilcast.exe.ini."
