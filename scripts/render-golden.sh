#!/bin/sh
# Draws the golden pictures of the render tests again, after a deliberate change of the 3D
# pictures: every shaded mode of the two fixture boards at 160 x 100, and the pictures of two
# faults once seen, into tests/data/golden.
# Usage: scripts/render-golden.sh [path/to/marelune-cli]
set -eu
cli=${1:-build/src/cli/marelune-cli}
data=$(dirname "$0")/../tests/data
mkdir -p "$data/golden"
for board in gun_v41-painted windsurf_v4; do
    for mode in 4 5 6 7 8; do
        "$cli" render "$data/$board.mrl" "$data/golden/$board-mode$mode.png" --mode "$mode" --size 160x100
    done
done
# The pictures of faults once seen: the tail of a new board's shape-line solid, a square nose from above.
"$cli" render "$data/template.mrl" "$data/golden/template-mode7.png" --mode 7 --size 640x400
"$cli" render "$data/squarenose_v4.mrl" "$data/golden/squarenose_v4-mode5-top.png" --mode 5 --view top --size 960x320
