# shellcheck shell=bash
# Sourced by the scripts that drive the real program in an X server of their
# own: how they get that server, how they give up, and how they end the
# program. The program's process id is kept in $pid.

# Runs the calling script again inside a private X server (xvfb-run) and
# session bus, unless it already runs in one, so that nothing of the caller's
# desktop is touched. Call it with the script's own arguments.
in_private_x_session() {
    if [ -z "${ODPORNIK_IN_XVFB:-}" ]; then
        export ODPORNIK_IN_XVFB=1
        exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
    fi
}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Alt+K runs "Konec": the program ends at once, with exit code 0.
alt_k_ends_program() { # window to give the keys to
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers alt+k
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "Alt+K did not end the program"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}
