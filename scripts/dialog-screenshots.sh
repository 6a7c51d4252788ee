#!/usr/bin/env bash
# Pictures of the four help and information dialogs for docs/, each taken on
# a virtual X screen with no window manager (so without a title bar).
# Usage: [LANGUAGE=en] scripts/dialog-screenshots.sh [BUILD_DIR]
# Czech by default (docs/dialog-about.png ...); with LANGUAGE=en the English
# ones (docs/dialog-about-en.png ...).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
case "${LANGUAGE:-cs}" in
en*) language=en suffix=-en ;;
*) language=cs suffix= ;;
esac
cmake --build "$build" --target dialog_shot

for pair in About:about Instruction:instruction PPM:ppm Percentage:percentage; do
    form=${pair%%:*}
    file=docs/dialog-${pair##*:}$suffix.png
    LANGUAGE=$language xvfb-run -a -s '-screen 0 800x600x24' "$build/tests/dialogs/dialog_shot" "$form" "$file"
    echo "$file"
done
