#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test through CTest
# (each benchmark once among them).
#   ./test.sh             the normal build, in build/, then every fuzz target built with clang and
#                         run briefly over its seeds (scripts/fuzz-smoke.sh)
#   ./test.sh --sanitize  under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
install_missing_packages "${marelune_packages[@]}"
ensure_french_locale

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARELUNE_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DMARELUNE_SANITIZE=ON -DMARELUNE_WERROR=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
if [ "$build" = build ]; then
    scripts/fuzz-smoke.sh
fi
