; The installer's own texts in Russian.
LangString RUN_NOW ${LANG_RUSSIAN} "Запустить Veilcast"
LangString SECTION_START_MENU ${LANG_RUSSIAN} "Ярлыки в меню «Пуск»"
LangString SECTION_STARTUP ${LANG_RUSSIAN} "Запускать Veilcast вместе с Windows"
LangString NOT_ENDED ${LANG_RUSSIAN} "Veilcast запущен и не закрылся по запросу. Выберите «Выход» в меню его значка в области уведомлений, затем нажмите «Повтор»."
LangString PRESET_FAILED ${LANG_RUSSIAN} "Не удалось записать сочетание клавиш в $INSTDIR\Veilcast.exe.ini."
LangString USAGE ${LANG_RUSSIAN} "Установщик Veilcast ${VERSION} для текущего пользователя.$\r$\n\
/S                     установка без вопросов$\r$\n\
/StartWithWindows=0|1  ярлык в папке «Автозагрузка» (1 при первой установке)$\r$\n\
/StartMenu=0|1         ярлыки в меню «Пуск» (1 при первой установке)$\r$\n\
/Basic=0|1             установить и Veilcast Basic (0 при первой установке)$\r$\n\
/Hotkey=<код>          сочетание клавиш в том виде, в каком его хранит файл настроек (120 — F9);$\r$\n                       записывается, только если в файле настроек его ещё нет$\r$\n\
/D=<папка>             папка установки; последним, без кавычек$\r$\n\
Что не указано, остаётся как при предыдущей установке.$\r$\n"
LangString NOT_A_SWITCH ${LANG_RUSSIAN} "Этот установщик не знает параметра $R2. Допустимые параметры:"
LangString QUOTED_FOLDER ${LANG_RUSSIAN} "$R2: /D= указывается последним и без кавычек, даже для папки с пробелами (/D=C:\Tools\Veil cast)."
LangString QUOTED_SWITCH ${LANG_RUSSIAN} "$R2: этот установщик не принимает параметры в кавычках (список выводит /?)."
LangString NOT_ZERO_OR_ONE ${LANG_RUSSIAN} "$R2 принимает 0 или 1, а не «$0»."
LangString NOT_A_HOTKEY ${LANG_RUSSIAN} "/Hotkey ожидает код сочетания клавиш в том виде, в каком его хранит файл настроек (120 — F9, 3144 — Win + Shift + H), а не «$PresetHotkey»."
LangString MACHINE_WIDE ${LANG_RUSSIAN} "Veilcast уже установлен для всех пользователей этого компьютера, в папку $0. Сначала удалите ту установку («Параметры», «Приложения», Veilcast или msiexec /x $1), затем снова запустите этот установщик."
LangString NEWER_INSTALLED ${LANG_RUSSIAN} "Для этого пользователя установлен Veilcast $0 — он новее версии ${VERSION} из этого установщика. Чтобы установить эту версию, сначала удалите ту («Параметры», «Приложения», Veilcast)."
LangString FILES_LEFT ${LANG_RUSSIAN} "Не удалось удалить эти файлы (возможно, они открыты в другой программе):"
LangString REMOVE_SETTINGS ${LANG_RUSSIAN} "Удалить и настройки Veilcast (выбранное сочетание клавиш)?"
