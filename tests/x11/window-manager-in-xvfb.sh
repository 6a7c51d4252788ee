#!/usr/bin/env bash
# The real program under a real window manager (openbox) in a real X server:
# its windows centred with their frames and not jumping once shown, the menu
# bar's keyboard mode drawn, what the window manager makes of a dialog, the
# keys back on the tab row after a dialog, and the main window's hints while
# a dialog blocks it.
#
#   window-manager-in-xvfb.sh PROGRAM SHOTDIR
#
# Runs itself under xvfb-run and dbus-run-session when it is not yet inside
# them, so that nothing of the caller's desktop is touched.
set -euo pipefail

program=$1
shots=$2

# shellcheck source=tests/x11/x-session.sh
source "$(dirname "$0")/x-session.sh"
in_private_x_session "$@"
# shellcheck source=tests/x11/window-places.sh
source "$(dirname "$0")/window-places.sh"

unset QT_QPA_PLATFORM
private_home
mkdir -p "$shots"
start_window_manager openbox

watch_window_places "$shots/window-places.log"
"$program" &
pid=$!
until_true 400 has_window '  Odpornik' || fail "no window titled '  Odpornik' appeared"
main=$(visible_window '  Odpornik')
expect_no_jump "the main window" "$main"
expect_frame_centred "the main window" "$main"
expect_still_since_shown "the main window" "$main"

eval "$(geometry "$main")"
menubar=$((HEIGHT - 516))
left=$X
top=$((Y + menubar))
shot=$XDG_RUNTIME_DIR/screen.bmp # quicker to write than PNG
snap() { within 20 "a screenshot" import -window root "$shot"; }
# The darkest grey in a region of the screen, 0 (black) to 100 (white).
darkest() { # x, y, width, height
    convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace gray -format '%[fx:int(100*minima)]' info:
}
status_text_shown() { # client coordinates of the status bar's text area
    snap
    [ "$(darkest $((left + 4)) $((top + 500)) 300 13)" -lt 40 ]
}
status_text_gone() {
    snap
    [ "$(darkest $((left + 4)) $((top + 500)) 300 13)" -gt 80 ]
}
# Pixels of the highlight colour in the first item's place on the menu bar.
highlighted_on_bar() {
    snap
    convert "$shot" -crop "50x$((menubar - 4))+$((left + 2))+$((Y + 2))" +repage \
        -fill black +opaque '#308CC6' -fill white -opaque '#308CC6' -format '%[fx:int(100*mean)]' info:
}
grid_sum() { # a digest of the selector grid as it looks
    snap
    convert "$shot" -crop "420x320+$((left + 12))+$((top + 140))" +repage -format '%#' info:
}
alive() { kill -0 "$pid" 2>/dev/null; }

# The pointer out of the window: nothing to show.
move_pointer 5 5
until_true 100 status_text_gone || fail "the status bar is not empty with the pointer outside"

# Alt alone: "Možnosti" is highlighted on the bar; Escape takes that away.
focus_window "$main"
xdotool key --clearmodifiers alt
bar_lit() { [ "$(highlighted_on_bar)" -gt 40 ]; }
bar_dark() { [ "$(highlighted_on_bar)" -eq 0 ]; }
until_true 100 bar_lit || fail "Alt alone left no highlighted item on the menu bar"
convert "$shot" "$shots/menu-bar-keyboard-mode.png"
xdotool key --clearmodifiers Escape
until_true 100 bar_dark || fail "Escape left the menu bar highlighted"

# Alt, Left ("Konec"), a click on a selector, then Return: the click ended
# the keyboard mode, so Return ends nothing.
xdotool key --clearmodifiers alt Left
click_at $((left + 86)) $((top + 288))
xdotool key --clearmodifiers Return
sleep 0.5
alive || fail "Return after a click carried out 'Konec' from a stale menu mode"

# A dialog: transient for the main window, centred with its frame.
xdotool key --clearmodifiers alt+p o
until_true 200 has_window '  O programu' || fail "Alt+P, O showed no dialog"
dialog=$(visible_window '  O programu')
expect_no_jump "the dialog" "$dialog"
expect_frame_centred "the dialog" "$dialog"
expect_still_since_shown "the dialog" "$dialog"
stop_watching_window_places
xprop -id "$dialog" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
    fail "the dialog is not transient for the main window: $(xprop -id "$dialog" WM_TRANSIENT_FOR)"
echo "dialog offers: $(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS | sed 's/.* = //')"

# The main window's hints while the dialog blocks it: the dialog itself
# empties the status bar, a selector of the first column says "  1.proužek",
# the picture says nothing.
eval "$(geometry "$dialog")"
move_pointer $((X + WIDTH / 2)) $((Y + 20))
until_true 100 status_text_gone || fail "the status bar kept a hint with the pointer over the dialog"
move_pointer $((left + 86)) $((top + 288))
until_true 100 status_text_shown || fail "no hint over a selector of the blocked main window"
convert "$shot" "$shots/hint-under-a-dialog.png"
move_pointer $((left + 30)) $((top + 60))
until_true 100 status_text_gone || fail "the hint stayed with the pointer over the picture"

# Minimised anyway, the dialog comes back when the main window is activated.
xdotool windowminimize "$dialog"
iconic() { xprop -id "$dialog" WM_STATE | grep -q Iconic; }
until_true 100 iconic || echo "the window manager did not minimise the dialog"
xdotool windowactivate "$main" 2>/dev/null || true
normal() { xprop -id "$dialog" WM_STATE | grep -q Normal && has_window '  O programu'; }
until_true 100 normal || fail "the minimised dialog did not come back with the main window"

# Alt+F4 closes the dialog; Right and Ctrl+Tab then act on the tab row.
timeout --foreground 10 xdotool windowactivate --sync "$dialog" 2>/dev/null || focus_window "$dialog"
xdotool key --clearmodifiers alt+F4
gone() { ! has_window '  O programu'; }
until_true 100 gone || fail "Alt+F4 did not close the dialog"
before=$(grid_sum)
xdotool key --clearmodifiers Right
changed() { [ "$(grid_sum)" != "$before" ]; }
until_true 100 changed || fail "Right after closing a dialog did not bring another tab to the front"
before=$(grid_sum)
xdotool key --clearmodifiers ctrl+Tab
until_true 100 changed || fail "Ctrl+Tab after closing a dialog did not bring another tab to the front"

alt_k_ends_program "$main"
echo "PASS: frames centred, keyboard mode, dialog, hints under a dialog, Alt+F4, Alt+K"
