; The installer's own texts in PortugueseBR.
LangString RUN_NOW ${LANG_PORTUGUESEBR} "Iniciar o Veilcast agora"
LangString SECTION_START_MENU ${LANG_PORTUGUESEBR} "Atalhos no menu Iniciar"
LangString SECTION_STARTUP ${LANG_PORTUGUESEBR} "Iniciar o Veilcast com o Windows"
LangString NOT_ENDED ${LANG_PORTUGUESEBR} "O Veilcast está aberto e não foi fechado quando solicitado. Escolha Sair no menu do ícone dele na área de notificação e depois Repetir."
LangString PRESET_FAILED ${LANG_PORTUGUESEBR} "Não foi possível gravar o atalho em $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_PORTUGUESEBR} "Instalador do Veilcast ${VERSION} para este usuário.$\r$\n\
/S                     instalar sem perguntas$\r$\n\
/StartWithWindows=0|1  atalho na pasta Inicializar (1 na primeira instalação)$\r$\n\
/StartMenu=0|1         atalhos no menu Iniciar (1 na primeira instalação)$\r$\n\
/Basic=0|1             instalar também o Veilcast Basic (0 na primeira instalação)$\r$\n\
/Hotkey=<código>       o atalho, como o arquivo de configurações o grava (120 é F9);$\r$\n                       gravado só em um arquivo de configurações que ainda não tenha nenhum$\r$\n\
/D=<pasta>             pasta de instalação; por último, sem aspas$\r$\n\
O que não for informado fica como na instalação anterior.$\r$\n"
LangString NOT_A_SWITCH ${LANG_PORTUGUESEBR} "$R2 não é uma opção deste instalador. As opções são:"
LangString QUOTED_FOLDER ${LANG_PORTUGUESEBR} "$R2: /D= vem por último e sem aspas, também para uma pasta com espaços (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_PORTUGUESEBR} "$R2: este instalador não aceita opções entre aspas (/? mostra as opções)."
LangString NOT_ZERO_OR_ONE ${LANG_PORTUGUESEBR} "$R2 aceita 0 ou 1, não “$0”."
LangString NOT_A_HOTKEY ${LANG_PORTUGUESEBR} "/Hotkey espera o código de um atalho como o arquivo de configurações o grava (120 é F9, 3144 é Win + Shift + H), não “$PresetHotkey”."
LangString MACHINE_WIDE ${LANG_PORTUGUESEBR} "O Veilcast já está instalado para todos os usuários deste computador, em $0. Remova essa instalação primeiro (Configurações, Aplicativos, Veilcast; ou msiexec /x $1) e execute este instalador de novo."
LangString NEWER_INSTALLED ${LANG_PORTUGUESEBR} "O Veilcast $0 está instalado para este usuário e é mais novo que a versão ${VERSION} deste instalador. Desinstale-o primeiro (Configurações, Aplicativos, Veilcast) para instalar esta."
LangString FILES_LEFT ${LANG_PORTUGUESEBR} "Não foi possível remover estes arquivos (talvez outro programa esteja com eles abertos):"
LangString REMOVE_SETTINGS ${LANG_PORTUGUESEBR} "Remover também as suas configurações do Veilcast (o atalho que você escolheu)?"
