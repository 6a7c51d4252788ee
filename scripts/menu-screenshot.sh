#!/usr/bin/env bash
# Takes the README's picture of an open menu: the main window with "Pomoc"
# ("Help") open and its "Co znamená ..." ("What is ...") submenu beside it,
# the pointer on that item, on a virtual X screen with no window manager.
#
#   [LANGUAGE=en] scripts/menu-screenshot.sh [PROGRAM] [OUTPUT]
#
# In Czech by default (docs/menu.png), in English with LANGUAGE=en
# (docs/menu-en.png).
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/.."
case "${LANGUAGE:-cs}" in
en*) language=en suffix=-en ;;
*) language=cs suffix= ;;
esac
program=${1:-build/app/odpornik}
output=${2:-docs/menu$suffix.png}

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

# Waits until the program shows that many windows of its own (the main
# window and its open menus), for at most 10 seconds.
wait_for_windows() { # count
    local deadline=$((SECONDS + 10))
    until [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -ge "$1" ]; do
        if [ $SECONDS -ge $deadline ]; then
            echo "the program did not show $1 windows" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# The bar's second item, "Pomoc" in Czech (64 to 106 pixels from the left)
# and "Help" in English (58 to 88); then the menu's second item, 20 pixels
# high, under the 18 pixels of the bar.
xdotool mousemove --sync $((X + 75)) $((Y + 9)) click 1
wait_for_windows 2
xdotool mousemove --sync $((X + 75)) $((Y + 18 + 30)) click 1
wait_for_windows 3
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output"
