; The installer's own texts in SimpChinese.
LangString RUN_NOW ${LANG_SIMPCHINESE} "立即启动 Veilcast"
LangString SECTION_START_MENU ${LANG_SIMPCHINESE} "“开始”菜单快捷方式"
LangString SECTION_STARTUP ${LANG_SIMPCHINESE} "Windows 启动时启动 Veilcast"
LangString NOT_ENDED ${LANG_SIMPCHINESE} "Veilcast 正在运行，请求退出后仍未退出。请在其通知区域图标的菜单中选择“退出”，然后单击“重试”。"
LangString PRESET_FAILED ${LANG_SIMPCHINESE} "无法将热键写入 $INSTDIR\Veilcast.exe.ini。"
