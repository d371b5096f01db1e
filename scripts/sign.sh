#!/usr/bin/env bash
# Signs files with Authenticode (osslsigncode), in place, when a certificate is given:
#   sign.sh FILE...
# SAVERPLAN_SIGN_CERT: the certificate (PEM, with its chain) and SAVERPLAN_SIGN_KEY: its private
# key (PEM); SAVERPLAN_SIGN_PASSWORD_FILE: a file holding the key's password, or
# SAVERPLAN_SIGN_PASSWORD the password itself, when the key has one. The password reaches
# osslsigncode through that file or its standard input, never on a command line (where other
# users could read it), and is never printed. SAVERPLAN_SIGN_TIMESTAMP: a timestamp server's
# address, when one is to countersign (a second step, `osslsigncode add`). Without a certificate it says so and signs nothing; exit 0 either way unless a
# signature fails.
set -euo pipefail
cert=${SAVERPLAN_SIGN_CERT:-}
key=${SAVERPLAN_SIGN_KEY:-}
if [ -z "$cert" ] && [ -z "$key" ]; then
  echo "sign: NOT SIGNED: no certificate given (set SAVERPLAN_SIGN_CERT and SAVERPLAN_SIGN_KEY);" \
    "Windows SmartScreen will show these files as from an unknown publisher"
  exit 0
fi
[ -f "$cert" ] || { echo "sign: SAVERPLAN_SIGN_CERT names no file" >&2; exit 1; }
[ -f "$key" ] || { echo "sign: SAVERPLAN_SIGN_KEY names no file" >&2; exit 1; }
command -v osslsigncode >/dev/null || { echo "sign: osslsigncode is not installed" >&2; exit 1; }

password_args=()
password=
if [ -n "${SAVERPLAN_SIGN_PASSWORD_FILE:-}" ]; then
  [ -f "$SAVERPLAN_SIGN_PASSWORD_FILE" ] || {
    echo "sign: SAVERPLAN_SIGN_PASSWORD_FILE names no file" >&2
    exit 1
  }
  password_args=(-readpass "$SAVERPLAN_SIGN_PASSWORD_FILE")
elif [ -n "${SAVERPLAN_SIGN_PASSWORD:-}" ]; then
  password_args=(-readpass -)
  password=$SAVERPLAN_SIGN_PASSWORD
fi

sign_one() { # FILE OUTPUT: printf is a builtin, so the password shows in no process list
  printf '%s' "$password" | osslsigncode sign -certs "$cert" -key "$key" "${password_args[@]}" \
    -h sha256 -n "SaverPlan" -in "$1" -out "$2" >/dev/null
}

for file in "$@"; do
  signed="$file.signed"
  stamped="$file.stamped"
  rm -f "$signed" "$stamped"
  if ! sign_one "$file" "$signed"; then
    rm -f "$signed"
    echo "sign: $file could not be signed" >&2
    exit 1
  fi
  if [ -n "${SAVERPLAN_SIGN_TIMESTAMP:-}" ]; then
    if ! osslsigncode add -ts "$SAVERPLAN_SIGN_TIMESTAMP" -h sha256 -in "$signed" \
      -out "$stamped" >/dev/null; then
      rm -f "$signed" "$stamped"
      echo "sign: $file could not be timestamped by $SAVERPLAN_SIGN_TIMESTAMP" >&2
      exit 1
    fi
    mv -f "$stamped" "$signed"
  fi
  mv -f "$signed" "$file"
  echo "sign: signed $(basename "$file")"
done
