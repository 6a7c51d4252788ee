#!/usr/bin/env bash
# Pictures of the four help and information dialogs for docs/, each taken on
# a virtual X screen with no window manager (so without a title bar).
# Usage: scripts/dialog-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target dialog_shot

for pair in About:about Instruction:instruction PPM:ppm Percentage:percentage; do
    form=${pair%%:*}
    file=docs/dialog-${pair##*:}.png
    xvfb-run -a -s '-screen 0 800x600x24' "$build/tests/dialogs/dialog_shot" "$form" "$file"
    echo "$file"
done
