# shellcheck shell=bash
# Where a window has stood since it first showed, from the X server's own
# account of the top-level windows (window-places.py), watched from before the
# program starts: a window that shows in one place and moves a moment later
# is caught however short the moment. Sourced after x-session.sh.

# Starts the watch; its log goes with the test's other files.
watch_window_places() { # log
    places_log=$1
    # (A log left from an earlier run would say "ready" too soon.)
    rm -f "$places_log"
    # Debian's own Python, which has python3-xlib.
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window-places.py" "$places_log" &
    places_watch=$!
    places_ready() { grep -qx ready "$places_log" 2>/dev/null || ! kill -0 "$places_watch" 2>/dev/null; }
    until_true 200 places_ready || fail "the watch of the windows' places did not start in 10 s"
    grep -qx ready "$places_log" || fail "the watch of the windows' places ended: $(cat "$places_log")"
}

# The window's top-level ancestor: the window manager's frame, or the window
# itself where there is none.
top_level_of() { # window -> id
    local window=$1 parent
    for _ in $(seq 1 10); do
        parent=$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: //p')
        case "$parent" in
        *"(the root window)"*) break ;;
        0x*) ;;
        # (xwininfo asks for a click when given no window)
        *) fail "no parent window found for $window" ;;
        esac
        window=${parent%% *}
    done
    echo "$window"
}

# Every place the window's top-level window took while it was viewable, from
# the moment it was first mapped until now: one, give or take the pixel by
# which fluxbox sometimes re-centres its frame while its title bar settles.
expect_still_since_shown() { expect_still_since_shown_strictly "$@"; }
expect_still_since_shown_strictly() { # what, window
    local frame places
    frame=$(($(top_level_of "$2")))
    places=$(awk -v id="$frame" '
        $2 != id { next }
        $1 == "create" || $1 == "configure" {
            place = $3 "," $4
            if (mapped && place != last) { seen = seen " " place; last = place }
        }
        $1 == "map" { mapped = 1; if (place != last) { seen = seen " " place; last = place } }
        $1 == "unmap" { mapped = 0 }
        END { print seen }' "$places_log")
    echo "$1 stood at:$places (its top-level window $frame, from the first mapping on)"
    [ -n "$places" ] || fail "no mapping of $1 seen"
    local first place
    read -r first _ <<<"$places"
    for place in $places; do
        [ $((${place%,*} - ${first%,*})) -ge -1 ] && [ $((${place%,*} - ${first%,*})) -le 1 ] &&
            [ $((${place#*,} - ${first#*,})) -ge -1 ] && [ $((${place#*,} - ${first#*,})) -le 1 ] ||
            fail "$1 moved after it showed:$places"
    done
}

stop_watching_window_places() {
    [ -n "${places_watch:-}" ] || return 0
    kill "$places_watch" 2>/dev/null || true
    wait "$places_watch" 2>/dev/null || true
    places_watch=
}
