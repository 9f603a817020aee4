#!/usr/bin/env bash
# The clang build (cmake/clang-mingw-i686.cmake) of the given targets, made as on a machine
# whose /usr/include holds glibc's sys/single_threaded.h (Debian's gcc-multilib installs it;
# GCC's C++ headers then use glibc's __libc_single_threaded, which no Windows program links).
# clang's MinGW driver run from DIR/bin, with DIR/i686-w64-mingw32 present, searches DIR/include
# where it would search /usr/include: DIR is a stand-in host with that header, and this build
# uses its clang. Also checks that the toolchain file takes the newest of several GCC runtimes.
#   clang-build.sh BUILD TARGET...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1")
shift
host=$build.host
rm -rf "$host"
mkdir -p "$host/bin" "$host/include/sys"
for program in clang clang++; do ln -s "$(command -v "$program")" "$host/bin/$program"; done
ln -s /usr/i686-w64-mingw32 "$host/i686-w64-mingw32"
echo 'extern char __libc_single_threaded;' >"$host/include/sys/single_threaded.h"
# Without a sysroot the stand-in's clang must search the stand-in's include folder: otherwise
# the build below would prove nothing.
"$host/bin/clang++" --target=i686-w64-mingw32 -E -v -x c++ /dev/null -o /dev/null 2>"$host/search.log"
grep -qx " $host/include" "$host/search.log" ||
  { cat "$host/search.log"; echo "clang-build: clang does not search $host/include as the host's" >&2; exit 1; }

# Of several GCC versions the newest (by version, 10 after 9) of the thread model asked for.
runtimes=$build.runtimes
rm -rf "$runtimes" && mkdir -p "$runtimes"/{9-posix,10-posix,12-win32,9-win32}
cat >"$runtimes/pick.cmake" <<PICK
include("$root/cmake/clang-mingw-i686.cmake")
message("\${veilcast_gcc_runtime}")
PICK
for threads in posix:10-posix win32:12-win32; do
  picked=$(cmake -DVEILCAST_MINGW_GCC_LIB="$runtimes" -DVEILCAST_THREADS="${threads%%:*}" \
    -P "$runtimes/pick.cmake" 2>&1)
  [ "$picked" = "$runtimes/${threads#*:}" ] || {
    echo "clang-build: of 9-posix, 10-posix, 9-win32 and 12-win32 the toolchain took for" \
      "${threads%%:*}: $picked" >&2
    exit 1
  }
done

# A build folder configured with another clang is made again with the stand-in's.
uses_host() { grep -qxF "set(CMAKE_CXX_COMPILER \"$host/bin/clang++\")" "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake; }
if [ -f "$build/CMakeCache.txt" ] && ! uses_host 2>/dev/null; then rm -rf "$build"; fi
# Optimised (-O2): measured here, at -O0 and -Os GoogleTest built by clang against GCC's
# libstdc++ crashes at start-up, at -O1 and -O2 it runs.
PATH="$host/bin:$PATH" cmake -S "$root" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/clang-mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release \
  >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
uses_host ||
  { echo "clang-build: $build is not built with $host/bin/clang++" >&2; exit 1; }
PATH="$host/bin:$PATH" cmake --build "$build" -j"$(nproc)" --target "$@"
echo "clang-build: built with sys/single_threaded.h on the host's include path"
