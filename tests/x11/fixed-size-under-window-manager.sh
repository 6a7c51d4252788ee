#!/usr/bin/env bash
# The real program under one window manager (openbox, fluxbox or icewm) in a
# real X server: the main window and a dialog centred with their frames from
# the first moment they show, no maximising offered, and every request to maximise, fill the screen or
# resize them answered by their own size again.
#
#   fixed-size-under-window-manager.sh PROGRAM WINDOW-MANAGER
#
# Runs itself under xvfb-run and dbus-run-session when it is not yet inside
# them, so that nothing of the caller's desktop is touched.
set -euo pipefail

program=$1
manager=$2

# shellcheck source=tests/x11/x-session.sh
source "$(dirname "$0")/x-session.sh"
in_private_x_session "$@"
# shellcheck source=tests/x11/window-places.sh
source "$(dirname "$0")/window-places.sh"

unset QT_QPA_PLATFORM
private_home
start_window_manager "$manager"

# What the window manager lets the user do with a window: no maximising and
# no resizing, where it reads the hints (each of the three does).
expect_no_maximise_offered() { # what, window
    local actions
    actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
    echo "$1 allows: ${actions#*= }"
    if grep -Eq '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)\b' <<<"$actions"; then
        fail "$manager offers to maximise or resize $1"
    fi
}

states() { xprop -id "$1" _NET_WM_STATE; }
# The window manager has handled every request sent before this: it handles
# them in order, and it answers this one on the root window. (A request about
# the window itself may be refused in the state the window is in.)
window_manager_caught_up() {
    local count
    count=$(desktops)
    wmctrl -n $((count + 1))
    until_true 100 desktops_are $((count + 1)) || fail "$manager did not add a desktop"
    wmctrl -n "$count"
    until_true 100 desktops_are "$count" || fail "$manager did not take the desktop away"
}
desktops() { xprop -root _NET_NUMBER_OF_DESKTOPS | sed 's/.* = //'; }
desktops_are() { [ "$(desktops)" = "$1" ]; }
own_size() { # window, width, height
    eval "$(geometry "$1")"
    [ "$WIDTH" -eq "$2" ] && [ "$HEIGHT" -eq "$3" ] &&
        ! states "$1" | grep -Eq '_NET_WM_STATE_(MAXIMIZED_HORZ|MAXIMIZED_VERT|FULLSCREEN)'
}

# Each request as a user's tool sends it, and whether the window should be
# in its place afterwards: a window manager may move a window whose size it
# was asked to change, as openbox does to keep the asked size on the screen.
requests=(
    "maximise|wmctrl -i -r WINDOW -b add,maximized_vert,maximized_horz|centred"
    "maximise one way|wmctrl -i -r WINDOW -b add,maximized_vert|centred"
    "fill the screen|wmctrl -i -r WINDOW -b add,fullscreen|centred"
    "resize (xdotool)|xdotool windowsize WINDOW 800 600|"
    "move and resize (wmctrl)|wmctrl -i -r WINDOW -e 0,-1,-1,700,700|"
)
expect_own_size_kept() { # what, window, width, height
    local what=$1 window=$2 request name command place
    for request in "${requests[@]}"; do
        IFS='|' read -r name command place <<<"$request"
        ${command//WINDOW/$window}
        window_manager_caught_up
        until_true 100 own_size "$window" "$3" "$4" ||
            fail "after '$name' $what is ${WIDTH}x$HEIGHT, not $3x$4 ($(states "$window"))"
        [ -z "$place" ] || expect_frame_centred "$what after '$name'" "$window"
    done
}

watch_window_places "$(mktemp)"
"$program" &
pid=$!
until_true 400 has_window '  Odpornik' || fail "no window titled '  Odpornik' appeared"
main=$(visible_window '  Odpornik')
expect_no_jump "the main window" "$main"
expect_frame_centred "the main window" "$main"
expect_no_maximise_offered "the main window" "$main"
# fluxbox does not say beforehand what frame it will give a window; it puts
# the frame's centre on the client area's (the window's gravity), and places
# the frame again, a few pixels off, when Qt writes the window's size hints
# once more as its contents are made: the window is then moved back within a
# frame or two. Shown, not failed.
if [ "$manager" = fluxbox ]; then
    expect_still_since_shown() {
        ( fail() { echo "fluxbox: $*"; }; expect_still_since_shown_strictly "$@" )
    }
fi
expect_still_since_shown "the main window" "$main"
eval "$(geometry "$main")"
mainHeight=$HEIGHT # the client area and the menu bar above it
[ "$WIDTH" -eq 449 ] && [ $((mainHeight - 516)) -ge 15 ] ||
    fail "the main window is ${WIDTH}x$mainHeight, not 449 wide with 516 and a menu bar high"
expect_own_size_kept "the main window" "$main" 449 "$mainHeight"

focus_window "$main"
xdotool key --clearmodifiers alt+p o
until_true 200 has_window '  O programu' || fail "Alt+P, O showed no dialog"
dialog=$(visible_window '  O programu')
expect_no_jump "the dialog" "$dialog"
expect_frame_centred "the dialog" "$dialog"
expect_no_maximise_offered "the dialog" "$dialog"
expect_still_since_shown "the dialog" "$dialog"
stop_watching_window_places
expect_own_size_kept "the dialog" "$dialog" 227 330

timeout --foreground 10 xdotool windowactivate --sync "$dialog" 2>/dev/null || focus_window "$dialog"
xdotool key --clearmodifiers alt+F4
gone() { ! has_window '  O programu'; }
until_true 100 gone || fail "Alt+F4 did not close the dialog"
alt_k_ends_program "$main"
echo "PASS under $manager: centred, no maximising offered, own sizes kept"
