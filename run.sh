#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program: ./run.sh [FILE.mrl]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
install_missing_packages "${marelune_packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target marelune
exec build/src/app/marelune "$@"
