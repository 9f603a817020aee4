; The installer's own texts in Russian.
LangString RUN_NOW ${LANG_RUSSIAN} "Запустить Veilcast"
LangString SECTION_START_MENU ${LANG_RUSSIAN} "Ярлыки в меню «Пуск»"
LangString SECTION_STARTUP ${LANG_RUSSIAN} "Запускать Veilcast вместе с Windows"
LangString NOT_ENDED ${LANG_RUSSIAN} "Veilcast запущен и не закрылся по запросу. Выберите «Выход» в меню его значка в области уведомлений, затем нажмите «Повтор»."
LangString PRESET_FAILED ${LANG_RUSSIAN} "Не удалось записать сочетание клавиш в $INSTDIR\Veilcast.exe.ini."
