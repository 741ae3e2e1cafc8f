#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the missing Debian packages and builds in Release.
set -euo pipefail

PAKETE=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev
        libbenchmark-dev fonts-dejavu-core)

fehlende=()
for p in "${PAKETE[@]}"; do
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

cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2
