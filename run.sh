#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ortholux.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/einrichten.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): Ortholux kann nicht starten." >&2
  exit 1
fi
cd build
exec ./ortholux "$@"
