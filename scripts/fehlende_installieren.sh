#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing (as root, or through sudo).
set -euo pipefail

fehlende=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlende+=("$p")
  fi
done

if ((${#fehlende[@]})); then
  echo "Installiere fehlende Pakete: ${fehlende[*]}"
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      als_root=(sudo)
    else
      echo "Fehlende Pakete und weder root noch sudo: ${fehlende[*]}" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlende[@]}"
fi
