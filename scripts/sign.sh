#!/usr/bin/env bash
# Signs Windows programs in place with Authenticode (SHA-256), when a certificate is given:
#   VEILCAST_SIGN_PKCS12        the PKCS#12 file with the code-signing key and certificate
#   VEILCAST_SIGN_PASSWORD      its password (read through a pipe, never on a command line);
#                               empty or unset for a PKCS#12 file that has none
#   VEILCAST_SIGN_TIMESTAMP_URL optional RFC 3161 time-stamping server
# The signing time is the commit's (SOURCE_DATE_EPOCH), so one commit signed with one key gives
# the same bytes every time; a time-stamping server's answer differs from run to run.
# A certificate whose extended key usage does not name code signing signs nothing: Windows
# would refuse the signature.
# release.sh calls it for the programs and the installer, and makensis for the uninstaller.
#   sign.sh FILE...
#   sign.sh --check   only opens the certificate and checks it (release.sh does, before it builds)
set -euo pipefail
: "${VEILCAST_SIGN_PKCS12:?sign.sh: VEILCAST_SIGN_PKCS12 names no certificate}"
p12=$VEILCAST_SIGN_PKCS12
password=${VEILCAST_SIGN_PASSWORD:-}

# openssl pkcs12 on the certificate file; files exported by older tools need the legacy ciphers.
pkcs12() {
  local pass=(-passin pass:)
  [ -n "$password" ] && pass=(-passin stdin)
  printf '%s' "$password" | openssl pkcs12 -in "$p12" "${pass[@]}" "$@" 2>/dev/null ||
    printf '%s' "$password" | openssl pkcs12 -legacy -in "$p12" "${pass[@]}" "$@" 2>/dev/null
}
if ! certificate=$(pkcs12 -nokeys -clcerts) || [ -z "$certificate" ]; then
  echo "sign.sh: cannot open $p12 (is VEILCAST_SIGN_PASSWORD its password?); nothing is signed" >&2
  exit 1
fi
usage=$(printf '%s\n' "$certificate" | openssl x509 -noout -ext extendedKeyUsage 2>/dev/null |
  sed -n '2,$s/^ *//p')
case ", $usage," in
  *", Code Signing,"*) ;;
  *)
    echo "sign.sh: the certificate in $p12 is not for code signing (its extended key usage:" \
      "${usage:-none}); nothing is signed" >&2
    exit 1
    ;;
esac
[ "${1:-}" = --check ] && exit 0

: "${SOURCE_DATE_EPOCH:?sign.sh: SOURCE_DATE_EPOCH is not set}"
timestamp=()
[ -n "${VEILCAST_SIGN_TIMESTAMP_URL:-}" ] && timestamp=(-ts "$VEILCAST_SIGN_TIMESTAMP_URL")
readpass=()
[ -n "$password" ] && readpass=(-readpass -)
for file in "$@"; do
  signed=$file.signed
  rm -f "$signed"
  if ! printf '%s' "$password" |
    osslsigncode sign -pkcs12 "$p12" "${readpass[@]}" \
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
