#!/usr/bin/env bash
# Signs Windows programs in place with Authenticode (SHA-256), when a certificate is given:
#   VEILCAST_SIGN_PKCS12        the PKCS#12 file with the code-signing key and certificate
#   VEILCAST_SIGN_PASSWORD      its password (read through a pipe, never on a command line)
#   VEILCAST_SIGN_TIMESTAMP_URL optional RFC 3161 time-stamping server
# The signing time is the commit's (SOURCE_DATE_EPOCH), so one commit signed with one key gives
# the same bytes every time; a time-stamping server's answer differs from run to run.
# release.sh calls it for the programs and the installer, and makensis for the uninstaller.
#   sign.sh FILE...
set -euo pipefail
: "${VEILCAST_SIGN_PKCS12:?sign.sh: VEILCAST_SIGN_PKCS12 names no certificate}"
: "${SOURCE_DATE_EPOCH:?sign.sh: SOURCE_DATE_EPOCH is not set}"
timestamp=()
[ -n "${VEILCAST_SIGN_TIMESTAMP_URL:-}" ] && timestamp=(-ts "$VEILCAST_SIGN_TIMESTAMP_URL")
for file in "$@"; do
  signed=$file.signed
  rm -f "$signed"
  if ! printf '%s' "${VEILCAST_SIGN_PASSWORD:-}" |
    osslsigncode sign -pkcs12 "$VEILCAST_SIGN_PKCS12" -readpass - \
      -h sha256 -n Veilcast -time "$SOURCE_DATE_EPOCH" "${timestamp[@]}" \
      -in "$file" -out "$signed" >"$signed.log" 2>&1; then
    cat "$signed.log" >&2
    rm -f "$signed" "$signed.log"
    echo "sign.sh: could not sign $file" >&2
    exit 1
  fi
  rm -f "$signed.log"
  mv -f "$signed" "$file"
done
