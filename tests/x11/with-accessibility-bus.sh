#!/usr/bin/env bash
# Runs a command in a private X server and session bus with the accessibility
# bus started, as a desktop with a screen reader would have it, and with
# Qt's bridge to it switched on. The whole run has a deadline,
# ODPORNIK_RUN_LIMIT seconds (100 unless set, below CTest's 120): the
# command's own waits each have theirs, and this one ends a run whose waits
# add up to too much with a word of its own before CTest ends it.
#
#   with-accessibility-bus.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ -z "${ODPORNIK_IN_XVFB:-}" ]; then
    export ODPORNIK_IN_XVFB=1
    # The bus daemon and the accessibility bus it starts put their sockets
    # under XDG_RUNTIME_DIR (or else in the home directory, shared by every
    # run): a directory of this run's own keeps parallel runs apart, and so
    # does a display number picked at random rather than the first free one.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    export ODPORNIK_RUN_LIMIT=${ODPORNIK_RUN_LIMIT:-100}
    exec timeout --kill-after=10 "$ODPORNIK_RUN_LIMIT" dbus-run-session -- xvfb-run -a -n $((100 + RANDOM % 800)) \
        -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'echo "FAIL: the run took more than its $ODPORNIK_RUN_LIMIT s (see above for where it was)" >&2; exit 1' TERM
unset QT_QPA_PLATFORM
# Qt's bridge switches itself on only for a screen reader; here nobody runs one.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The accessibility bus is started on demand by the first client that asks
# for its address; Qt only waits for it to appear, so ask first.
dbus-send --session --print-reply --reply-timeout=20000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "FAIL: the accessibility bus did not start within 20 s" >&2; exit 1; }

"$@"
