#include "app/message_loop.h"

int RunMessageLoop(HWND mainWindow) {
    MSG message = {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (IsWindow(mainWindow)) DestroyWindow(mainWindow);
    return static_cast<int>(message.wParam);
}
