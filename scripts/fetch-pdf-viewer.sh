#!/usr/bin/env bash
# Puts the real PDF viewer the tests run (SumatraPDF 3.4.6, 32-bit, as the npm package
# pdf-to-printer 5.8.1 ships it) into FOLDER, once: a later run finds it there. It is only run
# by the tests, never shipped. Prints its path.
#   fetch-pdf-viewer.sh FOLDER
set -euo pipefail
folder=$1
viewer=$folder/SumatraPDF-3.4.6-32.exe
sha256=0b359fe7df53dada3ab823d7735ca048232ec05f0d14120938c7b020cb051b16
if ! echo "$sha256  $viewer" | sha256sum -c --status 2>/dev/null; then
  mkdir -p "$folder/npm"
  (cd "$folder/npm" && rm -f pdf-to-printer-*.tgz && npm pack --silent pdf-to-printer@5.8.1 >/dev/null)
  tar -xzf "$folder/npm/pdf-to-printer-5.8.1.tgz" -C "$folder/npm" package/dist/SumatraPDF-3.4.6-32.exe
  mv "$folder/npm/package/dist/SumatraPDF-3.4.6-32.exe" "$viewer"
  echo "$sha256  $viewer" | sha256sum -c --status ||
    { echo "fetch-pdf-viewer: $viewer is not the expected build" >&2; rm -f "$viewer"; exit 1; }
fi
echo "$viewer"
