# The second compiler: Debian's clang for the same 32-bit Windows target, with the MinGW-w64
# headers and libraries, and the runtime of the MinGW-w64 GCC of thread model VEILCAST_THREADS:
# posix by default (GoogleTest needs its std::mutex), win32 as in cmake/mingw-i686.cmake.
if(NOT VEILCAST_THREADS)
  set(VEILCAST_THREADS posix)
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# The MinGW-w64 binutils archive clang's objects too; a host ar may not index COFF objects.
set(CMAKE_AR /usr/bin/i686-w64-mingw32-ar)
set(CMAKE_RANLIB /usr/bin/i686-w64-mingw32-ranlib)
# Without a sysroot clang's MinGW driver also searches the host's /usr/include: where glibc's
# sys/single_threaded.h is installed (gcc-multilib), GCC's C++ headers then refer to glibc's
# __libc_single_threaded and nothing links. The sysroot leaves clang's own and MinGW's headers.
set(CMAKE_SYSROOT /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# One GCC runtime folder, the newest version's, when several GCC versions are installed.
# VEILCAST_MINGW_GCC_LIB names another place to look (where MinGW-w64's GCC lives elsewhere).
if(NOT VEILCAST_MINGW_GCC_LIB)
  set(VEILCAST_MINGW_GCC_LIB /usr/lib/gcc/i686-w64-mingw32)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEILCAST_MINGW_GCC_LIB VEILCAST_THREADS)
file(GLOB veilcast_gcc_runtimes LIST_DIRECTORIES true
  "${VEILCAST_MINGW_GCC_LIB}/*-${VEILCAST_THREADS}")
if(NOT veilcast_gcc_runtimes)
  message(FATAL_ERROR
    "No -${VEILCAST_THREADS} GCC runtime in ${VEILCAST_MINGW_GCC_LIB}: install g++-mingw-w64-i686")
endif()
list(SORT veilcast_gcc_runtimes COMPARE NATURAL ORDER DESCENDING)
list(GET veilcast_gcc_runtimes 0 veilcast_gcc_runtime)
set(CMAKE_CXX_FLAGS_INIT "-isystem ${veilcast_gcc_runtime}/include/c++ \
-isystem ${veilcast_gcc_runtime}/include/c++/i686-w64-mingw32 \
-isystem ${veilcast_gcc_runtime}/include/c++/backward")
# GCC's crtbegin.o (-B) registers the unwind tables that GCC's libgcc_eh reads: without it
# every thrown exception ends the program. GCC's -posix driver links the thread library by
# itself; clang's needs -pthread for it. DLLs link against the same runtime as programs.
set(veilcast_link_flags "-fuse-ld=lld -B${veilcast_gcc_runtime} -L${veilcast_gcc_runtime}")
if(VEILCAST_THREADS STREQUAL "posix")
  string(APPEND veilcast_link_flags " -pthread")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${veilcast_link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${veilcast_link_flags}")
