#!/usr/bin/env bash
# Takes the README's picture: the main window with a four-band reading
# (yellow, violet, red, gold: R= 4,7 kiloohmů, 5%), on a virtual X screen.
#
#   [LANGUAGE=en] scripts/main-window-screenshot.sh [PROGRAM] [OUTPUT]
#
# In Czech by default (docs/main-window.png), in English with LANGUAGE=en
# (docs/main-window-en.png).
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/.."
case "${LANGUAGE:-cs}" in
en*) language=en suffix=-en ;;
*) language=cs suffix= ;;
esac
program=${1:-build/app/odpornik}
output=${2:-docs/main-window$suffix.png}

if [ -z "${ODPORNIK_IN_XVFB:-}" ]; then
    export ODPORNIK_IN_XVFB=1 LANGUAGE=$language
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$script" "$program" "$output"
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$((Y + HEIGHT - 516)) # the client area starts below the menu bar

click() { # client x, client y
    xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1
}

# The tab "4 proužky" ("4 bands"), then one colour per column. The grid's sheet starts at
# (10, 136) in the client area; a selector is 17 high.
click 116 124
sheetX=10
sheetY=136
click $((sheetX + 40 + 40)) $((sheetY + 144 + 8))  # band 1 Žlutá
click $((sheetX + 128 + 40)) $((sheetY + 216 + 8)) # band 2 Fialová
click $((sheetX + 216 + 40)) $((sheetY + 96 + 8))  # band 3 Červená
click $((sheetX + 304 + 40)) $((sheetY + 288 + 8)) # band 4 Zlatá
# Rest the pointer on the third column so the status bar shows its hint.
xdotool mousemove --sync $((left + sheetX + 216 + 40)) $((top + sheetY + 120 + 8))
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output"
