# Cross-compiling the 32-bit Windows programs with Debian's MinGW-w64.
# VEILCAST_THREADS is the compilers' thread model: posix by default (GoogleTest needs std::mutex,
# which only that one has), win32 for a program that must import nothing beyond Windows' own
# functions of its version (the posix runtime imports GetTickCount64 and the vectored exception
# handlers).
if(NOT VEILCAST_THREADS)
  set(VEILCAST_THREADS posix)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEILCAST_THREADS)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${VEILCAST_THREADS})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${VEILCAST_THREADS})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
