#!/usr/bin/env bash
# Starts the real program in a real X server with no window manager, looks at
# its window as the user sees it, clicks a colour, opens and closes a dialog,
# and ends it with Alt+K.
#
#   program-in-xvfb.sh PROGRAM SCREENSHOT
#
# Runs itself under xvfb-run and dbus-run-session when it is not yet inside
# them, so that nothing of the caller's desktop is touched.
set -euo pipefail

program=$1
shot=$2

# shellcheck source=tests/x11/x-session.sh
source "$(dirname "$0")/x-session.sh"
in_private_x_session "$@"

unset QT_QPA_PLATFORM
private_run_directory

"$program" &
pid=$!

window=$(timeout --foreground 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1) ||
    fail "no window titled '  Odpornik' appeared"

eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq 449 ] || fail "window width $WIDTH, expected 449"
menubar=$((HEIGHT - 516))
[ "$menubar" -ge 15 ] && [ "$menubar" -le 40 ] ||
    fail "window height $HEIGHT leaves $menubar pixels for the menu bar"
# Centred on the 1024 x 768 screen, give or take the rounding of the halves.
[ $((X - (1024 - WIDTH) / 2)) -ge -1 ] && [ $((X - (1024 - WIDTH) / 2)) -le 1 ] ||
    fail "window not centred horizontally (x $X)"

# Client coordinates start below the menu bar.
left=$X
top=$((Y + menubar))

pixel() { # client x, client y -> rrggbb
    convert "$shot" -format "%[hex:p{$(($left + $1)),$(($top + $2))}]" info: | cut -c1-6 | tr a-f A-F
}
expect_pixel() { # what, client x, client y, rrggbb
    local got
    got=$(pixel "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 at ($2, $3) is #$got, expected #$4"
}

# The window must have drawn itself before we look.
sleep_until_drawn() {
    for _ in $(seq 1 50); do
        within 20 "a screenshot" import -window root "$shot"
        [ "$(pixel 20 68)" = "FFFFFF" ] && return 0
        sleep 0.1
    done
    fail "the resistor picture never appeared"
}
sleep_until_drawn

# The reading panel: picture at (8, 32) inside Panel45 at (0, 8).
expect_pixel "picture background" 9 41 C0C0C0
expect_pixel "left lead" 28 68 FFFFFF
expect_pixel "lead outline" 28 66 000000
expect_pixel "body fill under the empty first marker" 128 68 999999
expect_pixel "body outline above the markers" 128 45 000000
expect_pixel "window face" 2 100 F0F0F0
expect_pixel "etched line, shadow" 200 0 A0A0A0
expect_pixel "etched line, highlight" 200 1 FFFFFF

# A click on "Žlutá" in the first column of the 3-band grid paints marker 1.
click_at $((left + 86)) $((top + 288))
for _ in $(seq 1 50); do
    within 20 "a screenshot" import -window root "$shot"
    [ "$(pixel 128 68)" = "FFFF00" ] && break
    sleep 0.1
done
expect_pixel "first marker after clicking yellow" 128 68 FFFF00
expect_pixel "second marker, still empty" 168 68 999999

# A dialog, closed by its button. With no window manager to hand the keyboard
# focus back, the program gives it to the main window itself: Alt+K, sent to
# wherever the focus is, ends the program.
xdotool key --clearmodifiers alt+p o
dialog=$(timeout --foreground 20 xdotool search --sync --onlyvisible --name '^  O programu$' | head -n 1) ||
    fail "Alt+P, O showed no dialog"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
click_at $((X + 16 + 96)) $((Y + 232 + 40)) # the middle of "OK"
for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name '^  O programu$')" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^  O programu$')" ] || fail "the dialog's OK did not close it"
alt_k_ends_program
echo "PASS: window, pixels, a click, a dialog and Alt+K"
