#!/usr/bin/env bash
# Takes the picture of the main window at a scale of 2 (or another given
# one), as on a high-density screen: the same four-band reading as the
# README's picture (R= 4,7 kiloohmů, 5%), on a virtual X screen.
#
#   scripts/main-window-screenshot-scaled.sh [SCALE] [PROGRAM] [OUTPUT]
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/.."
scale=${1:-2}
program=${2:-build/app/odpornik}
output=${3:-docs/main-window-2x.png}

if [ -z "${ODPORNIK_IN_XVFB:-}" ]; then
    export ODPORNIK_IN_XVFB=1
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" \
        "$script" "$scale" "$program" "$output"
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area (516 high at scale 1) starts below the menu bar.
clientHeight=$(awk -v s="$scale" 'BEGIN { printf "%d", 516 * s + 0.5 }')
left=$X
top=$((Y + HEIGHT - clientHeight))

click() { # client x, client y, both at scale 1
    xdotool mousemove --sync \
        "$(awk -v s="$scale" -v l="$left" -v x="$1" 'BEGIN { printf "%d", l + x * s }')" \
        "$(awk -v s="$scale" -v t="$top" -v y="$2" 'BEGIN { printf "%d", t + y * s }')" click 1
}

# The tab "4 proužky", then one colour per column; the grid's sheet starts at
# (10, 136) in the client area.
click 116 124
click $((10 + 40 + 40)) $((136 + 144 + 8))  # band 1 Žlutá
click $((10 + 128 + 40)) $((136 + 216 + 8)) # band 2 Fialová
click $((10 + 216 + 40)) $((136 + 96 + 8))  # band 3 Červená
click $((10 + 304 + 40)) $((136 + 288 + 8)) # band 4 Zlatá
# Rest the pointer on the third column so the status bar shows its hint.
xdotool mousemove --sync "$(awk -v s="$scale" -v l="$left" 'BEGIN { printf "%d", l + 266 * s }')" \
    "$(awk -v s="$scale" -v t="$top" 'BEGIN { printf "%d", t + 264 * s }')"
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output"
