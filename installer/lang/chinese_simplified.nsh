; The installer's own texts in SimpChinese.
LangString RUN_NOW ${LANG_SIMPCHINESE} "立即启动 Veilcast"
LangString SECTION_START_MENU ${LANG_SIMPCHINESE} "“开始”菜单快捷方式"
LangString SECTION_STARTUP ${LANG_SIMPCHINESE} "Windows 启动时启动 Veilcast"
LangString NOT_ENDED ${LANG_SIMPCHINESE} "Veilcast 正在运行，请求退出后仍未退出。请在其通知区域图标的菜单中选择“退出”，然后单击“重试”。"
LangString PRESET_FAILED ${LANG_SIMPCHINESE} "无法将热键写入 $INSTDIR\Veilcast.exe.ini。"
LangString USAGE ${LANG_SIMPCHINESE} "Veilcast ${VERSION} 安装程序（仅为当前用户安装）。$\r$\n\
/S                     静默安装$\r$\n\
/StartWithWindows=0|1  “启动”文件夹中的快捷方式（首次安装时为 1）$\r$\n\
/StartMenu=0|1         “开始”菜单快捷方式（首次安装时为 1）$\r$\n\
/Basic=0|1             同时安装 Veilcast Basic（首次安装时为 0）$\r$\n\
/Hotkey=<代码>         热键，按设置文件中的存储格式填写（120 表示 F9）；$\r$\n                       仅写入尚未设置热键的设置文件$\r$\n\
/D=<文件夹>            安装位置；放在最后，不加引号$\r$\n\
未指定的选项沿用上次安装时的选择。$\r$\n"
LangString NOT_A_SWITCH ${LANG_SIMPCHINESE} "本安装程序没有 $R2 这个选项。可用的选项："
LangString QUOTED_FOLDER ${LANG_SIMPCHINESE} "$R2：/D= 必须放在最后且不加引号，文件夹名含空格时也是如此（/D=C:\Tools\Veil cast）。"
LangString QUOTED_SWITCH ${LANG_SIMPCHINESE} "$R2：本安装程序不接受带引号的选项（/? 可列出所有选项）。"
LangString NOT_ZERO_OR_ONE ${LANG_SIMPCHINESE} "$R2 只接受 0 或 1，不接受“$0”。"
LangString NOT_A_HOTKEY ${LANG_SIMPCHINESE} "/Hotkey 需要按设置文件存储格式填写的热键代码（120 表示 F9，3144 表示 Win + Shift + H），不接受“$PresetHotkey”。"
LangString MACHINE_WIDE ${LANG_SIMPCHINESE} "此计算机已为所有用户安装了 Veilcast，位于 $0。请先删除该安装（设置 > 应用 > Veilcast，或运行 msiexec /x $1），然后重新运行本安装程序。"
LangString NEWER_INSTALLED ${LANG_SIMPCHINESE} "此用户已安装 Veilcast $0，比本安装程序的 ${VERSION} 版本更新。如需安装此版本，请先卸载已安装的版本（设置 > 应用 > Veilcast）。"
LangString FILES_LEFT ${LANG_SIMPCHINESE} "无法删除以下文件（可能有其他程序正在使用）："
LangString REMOVE_SETTINGS ${LANG_SIMPCHINESE} "是否同时删除你的 Veilcast 设置（所选的热键）？"
