// A program whose header says Windows 5.0 but which imports a function of Windows 6.0 and one
// of Windows 5.1 that MinGW-w64's headers declare for every version: the import check must
// name both.
#include <windows.h>

static LONG CALLBACK IgnoreException(EXCEPTION_POINTERS*) { return EXCEPTION_CONTINUE_SEARCH; }

int main() {
    void* handler = AddVectoredExceptionHandler(0, IgnoreException);
    ULONGLONG now = GetTickCount64();
    RemoveVectoredExceptionHandler(handler);
    return now == 0 ? 1 : 0;
}
