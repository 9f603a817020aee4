#!/usr/bin/env bash
# Builds both programs and every test, then runs the tests under Wine on a display of their
# own; checks that the release is reproducible and that what it ships passes the resource
# checks; builds the product and its unit tests with clang too, and runs clang-tidy and the
# format check. Installs what is missing first (needs root or sudo for that).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEILCAST_BUILD:-$root/build}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"

# The release, built twice and compared; its unpacked programs are tested with the others.
bash "$root/scripts/check-reproducible.sh" "$build.release"
# The signed release, with a throwaway certificate; its programs and installer are tested too.
bash "$root/scripts/check-signing.sh" "$build.signing" "$build.release"

# MSIs of the release's programs with a lower and a higher version number, for the MSI's
# upgrade and downgrade cases.
release_stage=$(ls -d "$build.release"/build-a/stage/Veilcast-*-win32)
for step in earlier:0.1.0 later:99.0.0; do
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct) bash "$root/scripts/build-msi.sh" \
    "$release_stage" "$build.release/build-a/stage/VeilcastSetup.dll" "${step#*:}" \
    "$build.release/Veilcast-${step%%:*}.msi"
done

# The real PDF viewer that the deck tests open, fetched once into the build folder.
viewer=$(bash "$root/scripts/fetch-pdf-viewer.sh" "$build/pdf-viewer")

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh" \
  -DVEILCAST_PDF_VIEWER="$viewer" \
  -DVEILCAST_UNPACKED_RELEASE="$(ls -d "$build.release"/unpacked/Veilcast-*-win32)" \
  -DVEILCAST_INSTALLER="$(ls "$build.release"/dist/Veilcast-*-installer.exe)" \
  -DVEILCAST_MSI="$(ls "$build.release"/dist/Veilcast-*.msi)" \
  -DVEILCAST_MSI_EARLIER="$build.release/Veilcast-earlier.msi" \
  -DVEILCAST_MSI_LATER="$build.release/Veilcast-later.msi" \
  -DVEILCAST_SIGNED_RELEASE="$(ls -d "$build.signing"/unpacked/Veilcast-*-win32)" \
  -DVEILCAST_SIGNED_INSTALLER="$(ls "$build.signing"/dist/Veilcast-*-installer.exe)" \
  -DVEILCAST_UNINSTALLER_COPY="$build.signing/Uninstall.exe" \
  >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)"

# The second compiler, as on a machine whose /usr/include has glibc's sys/single_threaded.h.
bash "$root/scripts/clang-build.sh" "$build.clang" Veilcast VeilcastBasic VeilcastSetup unit_tests
/usr/bin/python3 "$root/tests/imports/check_imports.py" i686-w64-mingw32-g++-posix \
  "$build.clang/bin/Veilcast.exe" "$build.clang/bin/VeilcastBasic.exe" \
  "$build.clang/bin/VeilcastSetup.dll"

# Every test runs inside one Wine virtual desktop: hiding a window is immediate there, and
# its taskbar holds the notification area.
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/scripts/in-wine-prefix.sh" "$build" \
  bash -c 'ctest -LE two_monitors --output-on-failure && echo "clang-built unit tests:" &&
    "$0" "$1/bin/unit_tests.exe"' "$root/scripts/wine-run.sh" "$build.clang"
# Except those that need a laptop and a projector: on two monitors of an X server of their own.
bash "$root/scripts/two-monitors.sh" "$build" ctest -L two_monitors --output-on-failure

bash "$root/scripts/check-signing.sh" --uninstaller "$build.signing" "$build.signing/Uninstall.exe"
bash "$root/scripts/tidy.sh" "$build.tidy"
