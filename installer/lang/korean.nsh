; The installer's own texts in Korean.
LangString RUN_NOW ${LANG_KOREAN} "지금 Veilcast 실행"
LangString SECTION_START_MENU ${LANG_KOREAN} "시작 메뉴 바로 가기"
LangString SECTION_STARTUP ${LANG_KOREAN} "Windows를 시작할 때 Veilcast 실행"
LangString NOT_ENDED ${LANG_KOREAN} "Veilcast가 실행 중이며 종료 요청에 응답하지 않았습니다. 알림 영역 아이콘의 메뉴에서 [끝내기]를 선택한 다음 [다시 시도]를 누르세요."
LangString PRESET_FAILED ${LANG_KOREAN} "단축키를 $INSTDIR\Veilcast.exe.ini에 쓰지 못했습니다."
LangString USAGE ${LANG_KOREAN} "Veilcast ${VERSION} 설치 프로그램(현재 사용자용)$\r$\n\
/S                     묻지 않고 설치$\r$\n\
/StartWithWindows=0|1  시작프로그램 폴더의 바로 가기(처음 설치 시 1)$\r$\n\
/StartMenu=0|1         시작 메뉴 바로 가기(처음 설치 시 1)$\r$\n\
/Basic=0|1             Veilcast Basic도 설치(처음 설치 시 0)$\r$\n\
/Hotkey=<코드>         설정 파일에 저장되는 형식의 단축키(120은 F9),$\r$\n                       아직 단축키가 없는 설정 파일에만 기록됨$\r$\n\
/D=<폴더>              설치할 폴더, 맨 마지막에 따옴표 없이$\r$\n\
지정하지 않은 항목은 이전 설치 때의 선택을 따릅니다.$\r$\n"
LangString NOT_A_SWITCH ${LANG_KOREAN} "$R2은(는) 이 설치 프로그램의 옵션이 아닙니다. 사용할 수 있는 옵션:"
LangString QUOTED_FOLDER ${LANG_KOREAN} "$R2: /D=는 맨 마지막에 따옴표 없이 써야 합니다. 폴더 이름에 공백이 있어도 마찬가지입니다(/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_KOREAN} "$R2: 이 설치 프로그램은 따옴표로 묶은 옵션을 받지 않습니다(/?로 옵션 목록을 볼 수 있습니다)."
LangString NOT_ZERO_OR_ONE ${LANG_KOREAN} "$R2에는 0 또는 1만 쓸 수 있습니다. $\"$0$\"은(는) 쓸 수 없습니다."
LangString NOT_A_HOTKEY ${LANG_KOREAN} "/Hotkey에는 설정 파일에 저장되는 형식의 단축키 코드를 써야 합니다(120은 F9, 3144는 Win + Shift + H). $\"$PresetHotkey$\"은(는) 쓸 수 없습니다."
LangString MACHINE_WIDE ${LANG_KOREAN} "Veilcast가 이미 이 컴퓨터의 모든 사용자용으로 $0에 설치되어 있습니다. 먼저 그 설치를 제거한 다음(설정 > 앱 > Veilcast 또는 msiexec /x $1) 이 설치 프로그램을 다시 실행하세요."
LangString NEWER_INSTALLED ${LANG_KOREAN} "이 사용자에게 Veilcast $0이(가) 설치되어 있으며, 이 설치 프로그램의 ${VERSION}보다 최신 버전입니다. 이 버전을 설치하려면 먼저 설치된 버전을 제거하세요(설정 > 앱 > Veilcast)."
LangString FILES_LEFT ${LANG_KOREAN} "다음 파일을 제거하지 못했습니다(다른 프로그램에서 열려 있을 수 있습니다):"
LangString REMOVE_SETTINGS ${LANG_KOREAN} "Veilcast 설정(선택한 단축키)도 제거할까요?"
