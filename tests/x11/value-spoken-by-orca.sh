#!/usr/bin/env bash
# A value given as text in the real program, heard through Orca: pasted from
# the real clipboard with Ctrl+V and Shift+Insert, and typed on the reading
# line. After each value Orca speaks the new reading, which must be the line
# Ctrl+C copies and the line the command line gives for the same text and
# band count; text that no bands show is refused in a message box that Orca
# reads out, and changes nothing.
#
#   value-spoken-by-orca.sh PROGRAM LOGDIR
#
# LOGDIR keeps what Orca said (spoken.log) and the screen reader's logs. Runs
# itself under xvfb-run and dbus-run-session, with openbox as the window
# manager, as spoken-by-orca.sh does.
set -euo pipefail

program=$1
logs=$2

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
    stop_window_manager
    return 0
}
trap cleanup EXIT

start_screen_reader "$logs"
start_window_manager openbox

# The reading line that the command line gives for a text on a band count.
line_for() { # text, band count
    within 20 "the command line's answer for $1" "$program" --value "$1" --bands "$2" | sed -n 2p
}

# Puts a text on the real clipboard, owned by another program (xclip), as
# a text copied from a parts list in another window would be.
put_on_clipboard() { # text
    wanted_on_clipboard=$1
    clipboard_holds_text "$1"
    until_true 100 eval '[ "$(clipboard_text)" = "$wanted_on_clipboard" ]' ||
        fail "the clipboard did not take \"$1\""
}

# Orca speaks the new reading; it is the line that Ctrl+C copies and the
# line that the command line gives.
expect_new_reading() { # line expected
    expect_spoken "notification R= " 10
    local spoken=${spoken_line#notification }
    [ "$spoken" = "$1" ] || [ "$spoken" = "$1." ] ||
        fail "Orca said \"$spoken\" for the new reading; the command line gives \"$1\""
    expect_reading_as_copied "$spoken_line"
}

# A refusal: Orca reads the message box out, and Enter closes it.
expect_refusal() { # phrase of the reason
    expect_spoken "alert Odpornik" 10
    expect_spoken "$1" 10
    press Return
    expect_spoken "Odpornik frame" 10
}

start_program_heard "$program"
expect_spoken "3 proužky page tab list" 10

# Pasted where the tab in front shows it: three bands.
put_on_clipboard "4k7"
press ctrl+v
expect_new_reading "$(line_for 4k7 3)"

# Three significant digits need five bands: their tab comes to the front.
put_on_clipboard "47K3 1%"
press shift+Insert
expect_spoken "5 proužků page tab" 10
expect_new_reading "$(line_for "47K3 1%" 5)"
shown=$(line_for "47K3 1%" 5)

# Lower-case m alone is refused, and so is a value with four digits.
put_on_clipboard "4m7"
press ctrl+v
expect_refusal "Malé m znamená mili"
expect_reading_as_copied "$shown"
put_on_clipboard "4,753k"
press ctrl+v
expect_refusal "Nejbližší hodnoty, které lze zvolit, jsou 4,75 kiloohmů a 4,76 kiloohmů"
expect_reading_as_copied "$shown"

# Typed on the reading line: the first key opens the editor with it, Enter
# applies. The tolerance the text does not give stays (1%).
press Tab
expect_spoken "1.proužek panel" 10
press Tab
expect_spoken "read only text" 10
xdotool type --delay 150 "1M5"
press Return
expect_new_reading "$(line_for 1M5 5)"
shown=$(line_for 1M5 5)

# A typed text that no bands show: the reason is read out, the editor stays
# open with the text to correct, and Escape leaves the reading as it was.
press Return
xdotool type --delay 150 "0"
press Return
expect_refusal "Odpor 0 Ω je propojka s jediným černým proužkem"
press Escape
expect_reading_as_copied "$shown"

# Alt+K ends the program at once, with exit code 0.
press alt+k
until_true 200 eval '! kill -0 "$pid" 2>/dev/null' || fail "Alt+K did not end the program within 10 s"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: values pasted from the real clipboard and typed on the reading line were spoken as the command line reads them; refusals were read out and changed nothing"
