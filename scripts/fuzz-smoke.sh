#!/usr/bin/env bash
# Builds every fuzz target with clang (warnings as errors) in build-fuzz/ and runs each for a few
# seconds over its seed files, so that a reader change that breaks a target, or a seed that now
# crashes, is seen at once. Long fuzzing runs are done by hand (see fuzz/CMakeLists.txt).
#   scripts/fuzz-smoke.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMARELUNE_GUI=OFF -DMARELUNE_FUZZ=ON -DMARELUNE_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# fuzz_target dictionary seed-folder...: new inputs go to a scratch folder, never into tests/data.
smoke() {
    local target=$1 dictionary=$2
    shift 2
    local scratch
    scratch=$(mktemp -d)
    echo "Fuzzing $target for ${seconds} s"
    build-fuzz/fuzz/"$target" -dict="fuzz/$dictionary" -max_total_time="$seconds" -max_len=16384 \
        -close_fd_mask=3 "$scratch" "$@"
    rm -rf "$scratch"
}

smoke fuzz_board_reader board.dict tests/data tests/data/bad tests/data/fuzz-regressions
smoke fuzz_brd_reader brd.dict tests/data/brd
if [ -x build-fuzz/fuzz/fuzz_image_decoder ]; then
    smoke fuzz_image_decoder image.dict tests/data/images
fi
