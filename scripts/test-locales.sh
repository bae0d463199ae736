#!/usr/bin/env bash
# Makes the C library locales that the tests run under (their numbers and amounts in locales with
# other separators); does nothing when they are all there. Needs root or sudo to add one.
set -euo pipefail

wanted=(de_DE it_IT fi_FI en_US ar_EG fa_IR)
have=$(locale -a | tr '[:upper:]' '[:lower:]')
missing=()
for name in "${wanted[@]}"; do
  lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  grep -qx "$lower.utf8\|$lower.utf-8" <<<"$have" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

scripts/install-deps.sh locales
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to make the locales: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
for name in "${missing[@]}"; do
  echo "Making the locale $name.UTF-8"
  $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
