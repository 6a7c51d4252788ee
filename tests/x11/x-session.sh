# shellcheck shell=bash
# Sourced by the scripts that drive the real program in an X server of their
# own: how they get that server and a window manager in it, a runtime (and
# home) directory of the run's own, how they find and measure windows, how
# they give up, and how they end the program. The program's process id is
# kept in $pid.

# Runs the calling script again inside a private X server (xvfb-run) and
# session bus, unless it already runs in one, so that nothing of the caller's
# desktop is touched. Call it with the script's own arguments. The display
# number is looked for from a random start, so that runs started at the same
# time (other builds on the machine) do not reach for the same one.
# A script that sets run_limit (seconds, below its CTest time-out) first
# gets a deadline for the whole run as well: whatever it is waiting for
# then, the run ends with a failure that says where it was, before CTest
# ends it without a word. Each wait has a deadline of its own; this one is
# for a run whose waits each end in time but add up to too much.
in_private_x_session() {
    if [ -z "${ODPORNIK_IN_XVFB:-}" ]; then
        export ODPORNIK_IN_XVFB=1
        local limit=()
        if [ -n "${run_limit:-}" ]; then
            export ODPORNIK_RUN_LIMIT=$run_limit
            limit=(timeout --kill-after=10 "$run_limit")
        fi
        exec "${limit[@]}" dbus-run-session -- xvfb-run -a -n $((100 + RANDOM % 800)) \
            -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
    fi
    if [ -n "${ODPORNIK_RUN_LIMIT:-}" ]; then trap run_out_of_time TERM; fi
}
# timeout ends the whole run, the process being waited for as well, and
# the script then says where it stood: each function's call with its line.
# (A TERM from elsewhere, long before the deadline, is told as such.)
run_out_of_time() {
    trap - TERM
    if [ "$SECONDS" -ge $((ODPORNIK_RUN_LIMIT - 10)) ]; then
        echo "FAIL: the run took more than its $ODPORNIK_RUN_LIMIT s; it was at:" >&2
    else
        echo "FAIL: ended by a TERM signal from elsewhere after $SECONDS s; it was at:" >&2
    fi
    local i
    for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
        echo "  $(basename "${BASH_SOURCE[i + 1]}"):${BASH_LINENO[i]}: $(sed -n "${BASH_LINENO[i]}{s/^ *//;p}" "${BASH_SOURCE[i + 1]}")" >&2
    done
    exit 1
}

# Gives the run a runtime directory of its own (XDG_RUNTIME_DIR), removed
# when the script ends. At the end the program ($pid) is ended, then
# whatever the script's own clean_up_more function ends (when it has one),
# then the window manager ($wm); each step whatever became of the one before.
private_run_directory() {
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    pid=
    wm=
    trap end_private_run EXIT
}
# The same, the directory being the run's home as well: the window managers,
# weston and Wine keep their settings and caches under HOME, not the caller's.
private_home() {
    private_run_directory
    export HOME=$XDG_RUNTIME_DIR
}
end_private_run() {
    if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi
    if declare -F clean_up_more >/dev/null; then clean_up_more || true; fi
    stop_window_manager
    rm -rf "$XDG_RUNTIME_DIR"
}

# The C library knows only the locales generated on the machine, and takes C
# for any other; Orca (its GTK and Python) and Wine read the user's language
# through it. A locale is compiled once into a folder of the caller's (from
# the sources in Debian's locales package) and found there through LOCPATH,
# so that what the machine has generated does not count.
compile_locale() { # folder, locale (en_US.UTF-8)
    [ -d "$1/$2" ] && return 0
    mkdir -p "$1"
    rm -rf "$1/.$2"
    within 120 "the locale $2" localedef -i "${2%.*}" -f UTF-8 "$1/.$2" ||
        fail "could not compile the locale $2 (Debian's locales package)"
    mv "$1/.$2" "$1/$2"
}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Tries the command every 0.05 s until it succeeds, for as long as that many
# tries would take on their own (600: thirty seconds), by the clock: a try
# that takes long itself (a screenshot on a busy machine) does not stretch
# the deadline.
until_true() { # tries, command...
    local deadline=$((${EPOCHREALTIME/./} + $1 * 50000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Runs a command that waits on another client and can wait for ever:
# xdotool's --sync (for a window that never takes the focus, a pointer that
# never gets there), a read of a clipboard whose owner does not answer, a
# screenshot of a grabbed server. Fails, saying what the command waited
# for, when it has not ended within the given seconds; else returns its
# status. (--foreground: the command stays in the run's process group, so
# that the run's own deadline ends it too.)
within() { # seconds, what it waits for, command...
    local seconds=$1 what=$2 status=0
    shift 2
    timeout --foreground --kill-after=2 "$seconds" "$@" || status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$what: no answer within $seconds s from: $*"
    return "$status"
}
# The same for xdotool, whose --sync waits see the change on the screen.
xdo() { # what it waits for, xdotool arguments...
    within 10 "$1" xdotool "${@:2}"
}
# Moves the pointer and waits until the X server has it there. xdotool's own
# --sync waits until the pointer has left the place it was at: when that is
# the place asked for, 15 s for nothing (500 looks 30 ms apart). A pointer
# that is there already is left alone.
move_pointer() { # x, y
    [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:$1 y:$2" ] && return 0
    xdo "the pointer reaching $1,$2" mousemove --sync "$1" "$2"
}
click_at() { # x, y: a click of the left button there
    move_pointer "$1" "$2"
    xdotool click 1
}
# Gives a window the keyboard focus and waits until it has it.
focus_window() { # window
    timeout --foreground --kill-after=2 10 xdotool windowfocus --sync "$1" ||
        fail "window $1 did not take the keyboard focus within 10 s; it is on $(xdotool getwindowfocus 2>/dev/null)"
}

# Starts a window manager (openbox, fluxbox or icewm) with its own settings
# under $HOME, which must be a directory of this run's own, and waits until
# it manages the screen. Its process id is kept in $wm.
start_window_manager() { # name
    case "$1" in
    openbox) run_window_manager openbox openbox --sm-disable ;;
    fluxbox)
        # The Debian style's wallpaper needs a program that is not installed
        # here, and fluxbox says so in a window of its own: a plain style.
        mkdir -p "$HOME/.fluxbox"
        printf '%s\n' 'session.configVersion: 13' \
            'session.styleFile: /usr/share/fluxbox/styles/Emerge' >"$HOME/.fluxbox/init"
        run_window_manager fluxbox fluxbox
        ;;
    icewm) run_window_manager icewm icewm ;;
    *) fail "no window manager called '$1'" ;;
    esac
}

# Runs a window manager's command in the background, its output in
# $HOME/window-manager.log, and waits until it manages the screen. A window
# manager can be slow to start on a machine busy with builds (fluxbox once
# took over ten seconds): up to thirty seconds of tries. One that ends
# before it manages the screen (seen with openbox at a load of 15) is
# started once more; the failure says what it printed.
run_window_manager() { # name, command...
    local name=$1 attempt
    shift
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wm_ready_or_gone() { wm_ready || ! kill -0 "$wm" 2>/dev/null; }
    for attempt in 1 2; do
        "$@" >"$HOME/window-manager.log" 2>&1 &
        wm=$!
        until_true 600 wm_ready_or_gone || true
        wm_ready && return 0
        kill -0 "$wm" 2>/dev/null && break
    done
    fail "$name did not start: $(tr '\n' ' ' <"$HOME/window-manager.log")"
}

# Ends the window manager at once. A window manager may take a while to put
# its windows back in order when asked to end, or hang at it (fluxbox does
# with a window on the full screen); the test has no use for that.
stop_window_manager() {
    [ -n "${wm:-}" ] || return 0
    kill -KILL "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    wm=
}

visible_window() { # title -> window id, when mapped
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
has_window() { [ -n "$(visible_window "$1")" ]; }

# X, Y, WIDTH and HEIGHT of a window's client area on the screen. (xdotool's
# getwindowgeometry counts the frame twice under a reparenting window manager.)
geometry() { # window
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}
        /Width:/ {print "WIDTH=" $2} /Height:/ {print "HEIGHT=" $2}'
}

position() { # window -> "x y" of its client area on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# Every position a window takes from its first appearance for a second: one.
expect_no_jump() { # what, window
    local positions
    positions=$(for _ in $(seq 1 40); do
        position "$2"
        sleep 0.025
    done | sort -u)
    [ "$(wc -l <<<"$positions")" -eq 1 ] || fail "$1 moved after it appeared: $(tr '\n' ';' <<<"$positions")"
}

# Checks that a window's frame, as the window manager gives its extents,
# stands in the middle of the screen within a pixel, and that there is a
# frame at all.
expect_frame_centred() { # what, window
    local what=$1 window=$2 extents left right top bottom screenW screenH
    eval "$(geometry "$window")"
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    read -r left right top bottom <<<"$extents"
    [ "${top:-0}" -ge 10 ] || fail "$what has no title bar (frame extents '$extents')"
    read -r screenW screenH < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    local frameX=$((X - left)) frameY=$((Y - top))
    local frameW=$((WIDTH + left + right)) frameH=$((HEIGHT + top + bottom))
    local wantX=$(((screenW - frameW) / 2)) wantY=$(((screenH - frameH) / 2))
    echo "$what: frame ${frameW}x$frameH at $frameX,$frameY; centred would be $wantX,$wantY"
    [ $((frameX - wantX)) -ge -1 ] && [ $((frameX - wantX)) -le 1 ] &&
        [ $((frameY - wantY)) -ge -1 ] && [ $((frameY - wantY)) -le 1 ] ||
        fail "$what's frame is not centred"
}

# Alt+K runs "Konec": the program ends at once, with exit code 0. Given a
# window, the keys go to it; without one, to wherever the keyboard focus is.
alt_k_ends_program() { # [window to give the keys to]
    key_ends_program alt+k "$@"
}
# The same with the key of the program's language: Alt+E runs "Exit".
key_ends_program() { # key, [window to give the keys to]
    [ -n "${2:-}" ] && focus_window "$2"
    xdotool key --clearmodifiers "$1"
    until_true 200 eval '! kill -0 "$pid" 2>/dev/null' || fail "$1 did not end the program within 10 s"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}
