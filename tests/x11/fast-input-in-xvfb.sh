#!/usr/bin/env bash
# Runs fast-input.py against the program under openbox in an X server and
# session of its own, with the accessibility bus up.
#
#   fast-input-in-xvfb.sh PROGRAM [TRIES] [SEQUENCE...]
#
# openbox normally takes every click on a window itself first, to focus and
# raise it: a synchronous grab that freezes the pointer until openbox lets
# the click through. Input that XTEST queues meanwhile is then handed out
# with the pointer's latest position in every event (any X client sees
# that, also one that is not a Qt program), so a press and its release land
# where the pointer went last. That is no fault of the program and nothing a
# program can mend; openbox runs here without those bindings, so that the
# events reach the program as they were sent. OPENBOX_CLICK_GRAB=1 keeps
# them, to see the difference.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ODPORNIK_IN_XVFB:-}" ]; then
    export ODPORNIK_RUN_LIMIT=270 # seconds for the whole run; CTest ends it at 300
    exec "$here/with-accessibility-bus.sh" "$0" "$@"
fi

# shellcheck source=tests/x11/x-session.sh
source "$here/x-session.sh"
# openbox keeps its session and cache under HOME: not the caller's.
export HOME=$XDG_RUNTIME_DIR
config=$HOME/rc.xml
if [ "${OPENBOX_CLICK_GRAB:-}" = 1 ]; then
    cp /etc/xdg/openbox/rc.xml "$config"
else
    # The bindings of a plain click on a window's contents go; the frame's
    # stay.
    sed '/<context name="Client">/,/<\/context>/{/<context name="Client">/!{/<\/context>/!d}}' \
        /etc/xdg/openbox/rc.xml >"$config"
fi
trap stop_window_manager EXIT
run_window_manager openbox openbox --sm-disable --config-file "$config"

# A stand-in for the desktop's opener, first on PATH, writes down each
# address the program asks it to open, one a line. (Qt asks a browser that
# the environment names before it looks for xdg-open: none is named here.)
unset BROWSER DEFAULT_BROWSER
mkdir -p "$HOME/opener"
export ODPORNIK_OPENED=$HOME/opened.txt
: >"$ODPORNIK_OPENED"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$ODPORNIK_OPENED" >"$HOME/opener/xdg-open"
chmod +x "$HOME/opener/xdg-open"
export PATH=$HOME/opener:$PATH

/usr/bin/python3 "${FAST_INPUT_SCRIPT:-$here/fast-input.py}" "$@"
