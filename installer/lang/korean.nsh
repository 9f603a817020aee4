; The installer's own texts in Korean.
LangString RUN_NOW ${LANG_KOREAN} "지금 Veilcast 실행"
LangString SECTION_START_MENU ${LANG_KOREAN} "시작 메뉴 바로 가기"
LangString SECTION_STARTUP ${LANG_KOREAN} "Windows를 시작할 때 Veilcast 실행"
LangString NOT_ENDED ${LANG_KOREAN} "Veilcast가 실행 중이며 종료 요청에 응답하지 않았습니다. 알림 영역 아이콘의 메뉴에서 [끝내기]를 선택한 다음 [다시 시도]를 누르세요."
LangString PRESET_FAILED ${LANG_KOREAN} "단축키를 $INSTDIR\Veilcast.exe.ini에 쓰지 못했습니다."
