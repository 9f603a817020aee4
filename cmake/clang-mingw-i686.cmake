# The second compiler: Debian's clang for the same 32-bit Windows target, with the MinGW-w64
# headers and libraries, and the runtime of the -posix MinGW-w64 GCC (GoogleTest needs its
# std::mutex).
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
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
file(GLOB veilcast_gcc_runtime /usr/lib/gcc/i686-w64-mingw32/*-posix)
set(CMAKE_CXX_FLAGS_INIT "-isystem ${veilcast_gcc_runtime}/include/c++ \
-isystem ${veilcast_gcc_runtime}/include/c++/i686-w64-mingw32 \
-isystem ${veilcast_gcc_runtime}/include/c++/backward")
# GCC's crtbegin.o (-B) registers the unwind tables that GCC's libgcc_eh reads: without it
# every thrown exception ends the program. GCC's -posix driver links the thread library by
# itself; clang's needs -pthread for it.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fuse-ld=lld -B${veilcast_gcc_runtime} -L${veilcast_gcc_runtime} -pthread")
