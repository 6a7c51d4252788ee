#!/usr/bin/env bash
# The real program as a blind user meets it: Orca reads it aloud, and the
# keyboard alone works it. Orca's speech is written to a log (see
# screen-reader.sh); after each key the script waits until Orca has said what
# the user needs to hear: the tabs, also after fast keys; the grid entered by
# Tab, moved through and chosen from, brown, black, red and gold on four
# bands, with the new reading after each choice, the same as the line Ctrl+C
# copies; the reading line reached by Tab; the menu, a help dialog read and
# closed by Alt+F4; and the menu's key that ends the program.
#
#   spoken-by-orca.sh PROGRAM LOGDIR [cs|en]
#
# The language is the desktop's: cs (the default) sets none, as a session
# in C does, and the program speaks Czech; en sets LANG=en_US.UTF-8, and the
# same walk is heard in English, with the menus' English keys.
# LOGDIR keeps what Orca said (spoken.log), Orca's debug log and
# speech-dispatcher's logs. Runs itself under xvfb-run and dbus-run-session
# when it is not yet inside them, with openbox as the window manager (Alt+F4
# is the window manager's key).
set -euo pipefail

program=$1
logs=$2
language=${3:-cs}

here=$(dirname "$0")
# shellcheck source=tests/x11/x-session.sh
source "$here/x-session.sh"
# shellcheck disable=SC2034 # read by in_private_x_session
run_limit=200 # seconds for the whole run; CTest ends it at 240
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

# What the program says in the language of the run, and its menus' keys
# (each caption's first letter that is still free).
declare -A colour
case $language in
cs)
    desktop_locale=C.UTF-8
    tab=([3]="3 proužky" [4]="4 proužky" [5]="5 proužků" [6]="6 proužků")
    band() { echo "$1.proužek"; }
    colour=([black]=Černá [brown]=Hnědá [red]=Červená [gold]=Zlatá [silver]=Stříbrná)
    kilohm="1,0 kiloohmů"
    options=Možnosti options_key=alt+m help_key=alt+p exit_key=alt+k
    instructions="Návod k použití"
    instructions_text="Tento program slouží k určení číselné hodnoty rezistoru"
    ;;
en)
    desktop_locale=en_US.UTF-8
    tab=([3]="3 bands" [4]="4 bands" [5]="5 bands" [6]="6 bands")
    band() { echo "Band $1"; }
    colour=([black]=Black [brown]=Brown [red]=Red [gold]=Gold [silver]=Silver)
    kilohm="1.0 kiloohms"
    options=Options options_key=alt+o help_key=alt+h exit_key=alt+e
    instructions="Instructions"
    instructions_text="This program reads a resistor"
    ;;
*) fail "no language '$language': cs or en" ;;
esac

start_screen_reader "$logs"

openbox --sm-disable >"$logs/openbox.log" 2>&1 &
wm=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
until_true 400 wm_ready || fail "openbox did not manage the screen within 20 s: $(tr '\n' ' ' <"$logs/openbox.log")"

# The window comes up with the focus on the tab row.
start_program_heard "$program"
expect_spoken "${tab[3]} page tab list" 10

# The tab row: the arrows, Ctrl+Tab and Ctrl+Shift+Tab.
press Right
expect_spoken "${tab[4]} page tab" 10
press Right
expect_spoken "${tab[5]} page tab" 10
press Left
expect_spoken "${tab[4]} page tab" 10
press ctrl+Tab
expect_spoken "${tab[5]} page tab" 10
press ctrl+shift+Tab
expect_spoken "${tab[4]} page tab" 10

# Keys faster than Orca speaks: only the tab they end on needs to be heard,
# and soon. Each tab change hides one grid and shows another, every selector
# of which tells assistive technology that it did; the six-band grid is made
# on the way, the first time its tab comes to the front. (Keys that end on
# the tab they started from are rightly not spoken at all.)
seconds_since() { # start (seconds since 1970) -> seconds to $spoken_at
    awk -v from="$1" -v to="$spoken_at" 'BEGIN { printf "%.2f", to - from }'
}
xdotool key --delay 30 Right Right
last_key=$(date +%s.%N)
expect_spoken "${tab[6]} page tab" 10
tab_delay=$(seconds_since "$last_key")
echo "the tab after fast keys spoken $tab_delay s after the last key"
awk -v d="$tab_delay" -v limit="${ODPORNIK_TAB_SPEECH_LIMIT:-1}" 'BEGIN { exit !(d <= limit) }' ||
    fail "the tab after fast keys was spoken $tab_delay s after the last key, more than ${ODPORNIK_TAB_SPEECH_LIMIT:-1} s"
press Left
expect_spoken "${tab[5]} page tab" 10
press Left
expect_spoken "${tab[4]} page tab" 10

# Tab into the grid: band 1's first colour, as a radio button in its band's
# group. Brown, black, red and gold, each chosen by Space or Enter, and the
# new reading spoken each time without the focus moving.
press Tab
expect_spoken "$(band 1) panel" 10
expect_spoken "${colour[brown]}" 10
expect_spoken "not selected radio button" 10
press space
expect_spoken "notification R= 1" 10
expect_reading_as_copied "$spoken_line"
press Right
expect_spoken "$(band 2) panel" 10
expect_spoken "${colour[brown]}" 10
press Up
expect_spoken "${colour[black]}" 10
press space
expect_spoken "notification R= 10" 10
expect_reading_as_copied "$spoken_line"
press Right
expect_spoken "$(band 3) panel" 10
expect_spoken "${colour[black]}" 10
press Down Down
expect_spoken "${colour[red]}" 10
press Return
expect_spoken "notification R= $kilohm" 10
expect_reading_as_copied "$spoken_line"
press Right
expect_spoken "$(band 4) panel" 10
expect_spoken "${colour[red]}" 10
press End
expect_spoken "${colour[silver]}" 10
press Up
expect_spoken "${colour[gold]}" 10
press space
expect_spoken "notification R= $kilohm 5%" 10
expect_reading_as_copied "$spoken_line"

# The reading line by Tab, read whole.
press Tab
expect_spoken "R= $kilohm 5% read only text" 10
# Back into the grid: the colour the focus left.
press shift+Tab
expect_spoken "${colour[gold]}" 10
expect_spoken "selected radio button" 10
press shift+Tab
expect_spoken "${tab[4]} page tab list" 10

# The menu: names, and the band count in front greyed.
press $options_key
expect_spoken "${tab[3]}." 10
press Down
expect_spoken "${tab[4]} grayed" 10
press Escape
expect_spoken "$options" 10
press Escape
expect_spoken "${tab[4]} page tab list" 10

# A help dialog, read and closed by Alt+F4; the keys are back on the tab row.
press $help_key
expect_spoken "$instructions" 10
press Return
expect_spoken "$instructions dialog" 10
expect_spoken "$instructions_text" 10
press alt+F4
expect_spoken "Odpornik frame" 10
expect_spoken "${tab[4]} page tab list" 10

# Alt+K (Alt+E in English) ends the program at once, with exit code 0.
press $exit_key
until_true 200 eval '! kill -0 "$pid" 2>/dev/null' || fail "$exit_key did not end the program within 10 s"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS ($language): Orca spoke the tabs (after fast keys in $tab_delay s), the grid, each reading as copied, the reading line, the menu and a help dialog; $exit_key ended the program"
