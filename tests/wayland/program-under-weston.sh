#!/usr/bin/env bash
# The real program on Wayland: weston with its X11 backend, nested in a
# private X server, so that xdotool can hand it keys and clicks (weston's
# headless backend takes none from outside).
#
#   program-under-weston.sh PROGRAM SHOTDIR [cs|en]
#
# The language is the desktop's: cs (the default) sets none, as a session in
# C does, and the program speaks Czech; en sets LANG=en_US.UTF-8, and the
# program speaks English: its menus' keys are English (Alt+H, A opens the
# About box, Alt+E ends it) and so is the About box's title.
#
# With WAYLAND_DISPLAY alone the program runs on Wayland: its window is drawn
# whole; weston maximises it (Super+Shift+M), Qt's own title bar is asked to
# maximise it (its button) and weston makes it full-screen (Super+Shift+F),
# and after each it keeps its size and place and goes on working: a click
# paints a band, a dialog opens and closes, a value pasted from the Wayland
# clipboard chooses its bands, Alt+K ends it with exit code 0.
# With DISPLAY as well it goes to X11 instead, centred on the screen; with
# a DISPLAY where no X server answers, to Wayland again.
#
# What the program does with the compositor's requests is read from its
# Wayland protocol log (WAYLAND_DEBUG): the test waits for its answers there
# before it looks again.
#
# Runs itself under xvfb-run and dbus-run-session when it is not yet inside
# them, so that nothing of the caller's desktop is touched.
set -euo pipefail

program=$1
shots=$2
language=${3:-cs}

# shellcheck source=tests/x11/x-session.sh
source "$(dirname "$0")/../x11/x-session.sh"
# shellcheck disable=SC2034 # read by in_private_x_session
run_limit=270 # seconds for the whole run; CTest ends it at 300
in_private_x_session "$@"

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# What the program says on the desktop of the run, and its menus' keys.
case $language in
cs) LANG=C.UTF-8 help=p about=o about_title="  O programu" exit_key=alt+k ;;
en) LANG=en_US.UTF-8 help=h about=a about_title="  About" exit_key=alt+e ;;
*) fail "no language '$language': cs or en" ;;
esac
export LANG
unset LANGUAGE LC_ALL LC_MESSAGES
private_home
mkdir -p "$shots"
runtime=$XDG_RUNTIME_DIR
weston=
clean_up_more() {
    # weston left behind would keep the output open, so that the test would
    # never end; one that does not end when asked is killed.
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        until_true 100 eval '! kill -0 "$weston" 2>/dev/null' || {
            echo "weston did not end within 5 s of being asked: killed" >&2
            kill -KILL "$weston" 2>/dev/null || true
        }
        wait "$weston" 2>/dev/null || true
    fi
    cp "$runtime"/*.log "$shots"/ 2>/dev/null # the program's protocol log and weston's
}
alive() { kill -0 "$pid" 2>/dev/null; }
protocol=$runtime/protocol.log
said() { grep -c -- "$1" "$protocol" || true; } # how often the program sent a request
last_line() { { echo 0:; grep -n -- "$1" "$protocol"; } | tail -n 1 | cut -d: -f1; } # where it last did
dead_or() { # what: fails with the end of the program's log when it is gone
    alive && return 0
    tail -n 5 "$protocol" | grep -v '^\[' >&2 || true
    fail "the program ended $1"
}

# weston's output covers the top-left 900 x 700 of the X screen.
readonly output_width=900 output_height=700 socket=odpornik-test
weston --backend=x11-backend.so --use-pixman --width=$output_width --height=$output_height \
    --socket=$socket --config="$(cd "$(dirname "$0")" && pwd)/weston.ini" --log="$runtime/weston.log" &
weston=$!
weston_up() { [ -S "$runtime/$socket" ] && xdotool search --class '^Weston Compositor$' >/dev/null; }
until_true 200 weston_up || fail "weston did not start within 10 s: $(tail -n 3 "$runtime/weston.log")"
weston_window=$(xdotool search --class '^Weston Compositor$' | head -n 1)
focus_window "$weston_window"

shot=$runtime/screen.bmp
snap() { within 20 "a screenshot" import -window root -crop ${output_width}x$output_height+0+0 +repage "$shot"; }
# The box around whatever is not weston's background: the program's windows,
# with the title bars Qt draws for them. weston draws the pointer into its
# output, wherever it last was, so it is parked in the top-left corner and
# that corner is left out (a window there still has the rest of its left and
# top edges in the box).
pointer_away() { move_pointer 0 0; }
box() {
    snap && convert "$shot" -fill '#204060' -draw 'rectangle 0,0 47,47' -format '%@' info:
}

within 20 "the program's --version" "$program" --version >/dev/null # the program is there at all
env -u DISPLAY WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$program" 2>"$protocol" &
pid=$!
pointer_away

# The main window: its client area is 449 wide and its bottom 516 pixels are
# the client area below the menu bar; Qt's title bar frames it evenly at the
# sides and the bottom.
window_drawn() {
    dead_or "before its window showed"
    local geometry
    geometry=$(box)
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    W=${BASH_REMATCH[1]} H=${BASH_REMATCH[2]} X=${BASH_REMATCH[3]} Y=${BASH_REMATCH[4]}
    [ "$W" -ge 449 ] && [ "$H" -ge 516 ] || return 1
    side=$(((W - 449) / 2))
    left=$((X + side))
    top=$((Y + H - side - 516))
    [ "$(pixel 20 68)" = FFFFFF ] # the resistor's left lead
}
pixel() { # client x, client y -> RRGGBB
    convert "$shot" -format "%[hex:p{$((left + $1)),$((top + $2))}]" info: | cut -c1-6 | tr a-f A-F
}
until_true 600 window_drawn || fail "the window did not show whole on weston within 30 s (box '$(box)')"
window="${W}x$H+$X+$Y"
echo "on Wayland: window (with Qt's title bar) $window"
[ "$side" -le 10 ] && [ $((W - 449)) -eq $((2 * side)) ] || fail "the window is $W wide: not 449 with a frame"
[ "$(grep -c 'xdg_toplevel@[0-9]*.set_title("  Odpornik")' "$protocol")" -eq 1 ] ||
    fail "no Wayland toplevel titled '  Odpornik'"
expect_pixel() { # what, client x, client y, RRGGBB
    local got
    got=$(pixel "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 at ($2, $3) is #$got, expected #$4"
}
expect_pixel "picture background" 9 41 C0C0C0
expect_pixel "window face" 2 100 F0F0F0
expect_pixel "etched line, shadow" 200 0 A0A0A0
convert "$shot" "$shots/on-weston.png"

# Each time: the program has answered the state with a request of its own,
# and weston has set it back to normal (a configure with no size: the
# program's own), before the window is looked at again.
back_to_normal() { # requests counted before: unset_fullscreen
    dead_or "after a request to fill the screen"
    [ "$(said 'unset_fullscreen()')" -gt "$1" ] &&
        [ "$(last_line 'xdg_toplevel@[0-9]*.configure(0, 0,')" -gt "$(last_line 'unset_fullscreen()')" ]
}
# weston may show a frame or two of the state it is leaving after the
# program has answered (seen under load: the maximised place with the
# window's own size), so the window is looked at until it stands where it
# stood, and only one that stays elsewhere fails.
in_its_place() { dead_or "after $1" && now=$(box) && [ "$now" = "$window" ]; }
keeps_size_and_place() { # what
    pointer_away
    local now=
    until_true 200 in_its_place "$1" || fail "10 s after $1 the window is $now, it was $window"
}
click() { # client x, client y
    click_at $((left + $1)) $((top + $2))
}
marker_is() { # client x of the marker, RRGGBB
    dead_or "at a click after a request to fill the screen"
    pointer_away
    snap
    [ "$(pixel "$1" 68)" = "$2" ]
}

# weston's own maximise: a window of fixed size would be ended over its next
# frame if it kept the maximised state.
before=$(said 'unset_fullscreen()')
xdotool key --clearmodifiers super+shift+m
until_true 200 back_to_normal "$before" || fail "no way back from weston's maximise within 10 s"
[ "$(said 'unset_maximized()')" -ge 1 ] || fail "the program never left the maximised state"
keeps_size_and_place "weston's maximise"
# A click draws a frame: yellow in the first column paints the first marker.
click 86 288
until_true 200 marker_is 128 FFFF00 || fail "a click after weston's maximise painted no marker within 10 s"

# Qt's own title bar has a maximise button (18 wide, the second from the
# right, 8 from the edge). Pressed, it asks weston to maximise.
before=$(said 'unset_fullscreen()')
click_at $((X + W - 8 - 18 - 5 - 9)) $((Y + 15))
until_true 200 back_to_normal "$before" || fail "no way back from the title bar's maximise within 10 s"
keeps_size_and_place "the title bar's maximise"
click 190 288 # yellow in the second column
until_true 200 marker_is 168 FFFF00 || fail "a click after the title bar's maximise painted no marker within 10 s"

# weston's full screen.
before=$(said 'unset_fullscreen()')
xdotool key --clearmodifiers super+shift+f
until_true 200 back_to_normal "$before" || fail "no way back from weston's full screen within 10 s"
keeps_size_and_place "weston's full screen"

# A dialog: Alt+P, O opens the About box wherever weston puts it. Its "OK"
# button is the one 193-pixel run of black on the screen (its top edge).
ok_button() {
    snap
    convert "$shot" -depth 8 rgb:- | python3 -c '
import sys
width, run = int(sys.argv[1]), 193
rgb = sys.stdin.buffer.read()
black = b"\0\0\0" * run
for y in range(len(rgb) // (3 * width)):
    row = rgb[3 * width * y : 3 * width * (y + 1)]
    x = row.find(black)
    while x >= 0:
        if x % 3 == 0 and row[x + 3 * run : x + 3 * run + 3] != b"\0\0\0" and (x == 0 or row[x - 3 : x] != b"\0\0\0"):
            print(x // 3, y)
            sys.exit(0)
        x = row.find(black, x + 1)
sys.exit(1)' $output_width
}
# The menu comes as a popup of its own, and weston lets it take the keys
# only if asked with the serial of the latest key event: Alt and P are held
# until the program has its answer, as a hand would hold them.
menu_answered() {
    dead_or "with its menu opening"
    [ "$(said 'xdg_popup@[0-9]*.configure(')" -gt "$1" ] ||
        [ "$(said 'xdg_popup@[0-9]*.popup_done()')" -gt "$2" ]
}
menu_shown() { # its first item highlighted
    dead_or "with its menu open"
    snap
    [ "$(convert "$shot" -crop "200x60+$left+$top" +repage -fill black +opaque '#308CC6' \
        -fill white -opaque '#308CC6' -format '%[fx:int(100*mean)]' info:)" -gt 5 ]
}
configured=$(said 'xdg_popup@[0-9]*.configure(')
dismissed=$(said 'xdg_popup@[0-9]*.popup_done()')
xdotool keydown alt keydown $help
until_true 200 menu_answered "$configured" "$dismissed" || fail "Alt+${help^^} made no menu within 10 s"
xdotool keyup $help keyup alt
until_true 200 menu_shown || fail "Alt+${help^^} opened no menu within 10 s"
xdotool key --clearmodifiers $about
dialog_shown() { dead_or "with a dialog"; ok_button >/dev/null; }
until_true 200 dialog_shown || fail "Alt+${help^^}, ${about^^} showed no About box within 10 s"
[ "$(grep -c -F "set_title(\"$about_title\")" "$protocol")" -eq 1 ] || fail "no toplevel titled '$about_title'"
convert "$shot" "$shots/about-on-weston.png"
read -r okX okY <<<"$(ok_button)"
click_at $((okX + 96)) $((okY + 40))
dialog_gone() { ! ok_button >/dev/null; }
until_true 200 dialog_gone || fail "the About box's OK did not close it within 10 s"
pointer_away

# A value pasted from the Wayland clipboard, offered by another client
# (wl-copy): Ctrl+V chooses its bands, 4k7 on the three bands in front being
# yellow, violet and red. weston hands the clipboard only to a client with
# the keys, so wl-copy and wl-paste take them for a moment; a click on the
# picture, which does nothing else, gives them back to the window.
# wl-copy waits for the keys before it forks to serve the clipboard, and
# wl-paste for the client that offers it: both with deadlines.
wayland_clipboard() { WAYLAND_DISPLAY=$socket timeout --foreground 5 wl-paste --no-newline 2>/dev/null; }
WAYLAND_DISPLAY=$socket within 10 "wl-copy taking the clipboard" wl-copy "4k7"
until_true 200 eval '[ "$(wayland_clipboard)" = 4k7 ]' ||
    fail "wl-copy did not put 4k7 on the clipboard within 10 s (it holds '$(wayland_clipboard)')"
# weston gives the keys back at the click when it gets to it, and nothing
# outside the program shows when it has: on a busy machine a Ctrl+V sent at
# once can reach no window at all. Pasting the same value again changes
# nothing, so the click and the keys are sent again, up to three times.
pasted_4k7() {
    click 30 60
    xdotool key --clearmodifiers ctrl+v
    until_true 100 marker_is 168 FF00FF
}
pasted_4k7 || pasted_4k7 || pasted_4k7 ||
    fail "Ctrl+V of 4k7 from the Wayland clipboard painted no violet second band in three tries of 5 s"
marker_is 208 FF0000 || fail "Ctrl+V of 4k7 from the Wayland clipboard painted no red third band"

# Alt+K (Alt+E in English): weston gives the keys back to the main window,
# and "Konec" ("Exit") ends it.
xdotool key --clearmodifiers $exit_key
until_true 200 eval '! alive' || fail "$exit_key did not end the program within 10 s"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS on Wayland ($language): drawn, maximise and full screen undone, clicks, a dialog, a pasted value, $exit_key"

# With DISPLAY as well (a Wayland desktop with XWayland), the program goes to
# X11, where its window stands in the middle of the screen.
WAYLAND_DISPLAY=$socket "$program" &
pid=$!
x_window=$(timeout --foreground 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1) ||
    fail "with both DISPLAY and WAYLAND_DISPLAY no X11 window titled '  Odpornik' appeared within 20 s"
eval "$(xdotool getwindowgeometry --shell "$x_window")" # X, Y, WIDTH, HEIGHT
echo "with DISPLAY and WAYLAND_DISPLAY: X11 window ${WIDTH}x$HEIGHT at $X,$Y"
[ "$WIDTH" -eq 449 ] && [ $((X - (1024 - WIDTH) / 2)) -ge -1 ] && [ $((X - (1024 - WIDTH) / 2)) -le 1 ] ||
    fail "the X11 window is not 449 wide in the middle of the screen"
key_ends_program $exit_key "$x_window"

# With DISPLAY naming an X server that is not there, Wayland after all. (The
# keys go back to weston first: handing them over while it shows a window
# takes them from that window.)
dead=4242
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
focus_window "$weston_window"
DISPLAY=:$dead WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$program" 2>"$protocol" &
pid=$!
on_wayland() {
    dead_or "with DISPLAY=:$dead"
    grep -q 'xdg_toplevel@[0-9]*.set_title("  Odpornik")' "$protocol"
}
until_true 200 on_wayland || fail "with DISPLAY=:$dead and WAYLAND_DISPLAY no window on Wayland within 10 s"
has_keys() { dead_or "with DISPLAY=:$dead" && grep -q 'wl_keyboard@[0-9]*.enter(' "$protocol"; }
until_true 200 has_keys || fail "weston did not give the window the keys within 10 s"
xdotool key --clearmodifiers $exit_key
until_true 200 eval '! alive' || fail "$exit_key did not end the program on Wayland within 10 s"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: Wayland alone natively; with XWayland on X11, and on Wayland when X11 does not answer"
