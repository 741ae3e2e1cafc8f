#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of a .ts: a text the sources mark but the .ts lacks
# comes in as unfinished, one they no longer have goes. Either way the copy differs.
# Arguments: TS LUPDATE SOURCES... OPTIONS...
set -euo pipefail
ts=$1
shift
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
kopie=$ordner/$(basename "$ts")
cp "$ts" "$kopie"
"$@" -ts "$kopie" >/dev/null
if ! diff -u "$ts" "$kopie"; then
  echo "FEHLER: $ts passt nicht zu den Quellen; cmake --build BUILD --target ortholux_lupdate," \
       "dann übersetzen" >&2
  exit 1
fi
