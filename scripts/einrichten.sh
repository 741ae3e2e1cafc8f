#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the missing Debian packages and builds in Release.
set -euo pipefail

# qt6-tools-dev brings CMake's Qt6LinguistTools, qt6-l10n-tools its lupdate and lrelease.
PAKETE=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev
        libgtest-dev libbenchmark-dev fonts-dejavu-core qt6-translations-l10n)

"$(dirname "$0")/fehlende_installieren.sh" "${PAKETE[@]}"

cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2
