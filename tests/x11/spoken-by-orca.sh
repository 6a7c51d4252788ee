#!/usr/bin/env bash
# The real program as a blind user meets it: Orca reads it aloud, and the
# keyboard alone works it. Orca's speech is written to a log (see
# screen-reader.sh); after each key the script waits until Orca has said what
# the user needs to hear.
#
#   spoken-by-orca.sh PROGRAM LOGDIR
#
# LOGDIR keeps what Orca said (spoken.log), Orca's debug log and
# speech-dispatcher's logs. Runs itself under xvfb-run and dbus-run-session
# when it is not yet inside them, with openbox as the window manager (Alt+F4
# is the window manager's key).
set -euo pipefail

program=$1
logs=$2

here=$(dirname "$0")
# shellcheck source=tests/x11/x-session.sh
source "$here/x-session.sh"
in_private_x_session "$@"
# shellcheck source=tests/x11/screen-reader.sh
source "$here/screen-reader.sh"

unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
pid=
wm=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    stop_screen_reader
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    return 0
}
trap cleanup EXIT

# Keys at a person's pace: xdotool's usual 12 ms between the events of a
# chord such as Alt+P is faster than Qt's accessibility bridge can hand each
# one to Orca and back while Orca listens to the keyboard; the menu then
# opens and closes again at once.
press() { # key...
    xdotool key --clearmodifiers --delay 200 "$@"
}

start_screen_reader "$logs"

openbox --sm-disable >"$logs/openbox.log" 2>&1 &
wm=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 200 wm_ready || fail "openbox did not start"

# The window comes up with the focus on the tab row.
"$program" &
pid=$!
expect_spoken "Odpornik frame" 30
expect_spoken "3 proužky page tab list" 10

# The tab row: the arrows, Ctrl+Tab and Ctrl+Shift+Tab.
press Right
expect_spoken "4 proužky page tab" 10
press Right
expect_spoken "5 proužků page tab" 10
press Left
expect_spoken "4 proužky page tab" 10
press ctrl+Tab
expect_spoken "5 proužků page tab" 10
press ctrl+shift+Tab
expect_spoken "4 proužky page tab" 10

# The menu: names, and the band count in front greyed.
press alt+m
expect_spoken "3 proužky." 10
press Down
expect_spoken "4 proužky grayed" 10
press Escape
expect_spoken "Možnosti" 10
press Escape
expect_spoken "4 proužky page tab list" 10

# A help dialog, read and closed by Alt+F4; the keys are back on the tab row.
press alt+p
expect_spoken "Návod k použití" 10
press Return
expect_spoken "Návod k použití dialog" 10
expect_spoken "Tento program slouží k určení číselné hodnoty rezistoru" 10
press alt+F4
expect_spoken "Odpornik frame" 10
expect_spoken "4 proužky page tab list" 10

# Alt+K ends the program at once, with exit code 0.
press alt+k
wait_until 200 eval '! kill -0 "$pid" 2>/dev/null' || fail "Alt+K did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: Orca spoke the tabs, the menu and a help dialog; Alt+K ended the program"
