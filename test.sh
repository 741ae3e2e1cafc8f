#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. No display needed.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/einrichten.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 --timeout 600
