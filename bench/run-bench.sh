#!/usr/bin/env bash
# Runs every benchmark and prints one table of ratios, each against a
# reference built in the same tree and measured in the same run:
#
#   bench/run-bench.sh [BUILD_DIR] [RUNS] [WINDOWS_BUILD_DIR]
#                                             (./make.sh bench does this)
#
# Starts its own X server (Xvfb, kept alive between clients by -noreset so
# that every start finds the same server) and its own session bus, so the
# figures do not depend on the caller's desktop. Start-up is measured with no
# window manager, then under openbox and under fluxbox, the reference under
# the same one each time. Needs valgrind for the instruction count; without it
# that row is left out.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-15}
# The Windows build, whose start-up under Wine is a row of its own.
windows_build=${3:-}

if [ -z "${ODPORNIK_BENCH_INSIDE:-}" ]; then
    export ODPORNIK_BENCH_INSIDE=1
    exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/x11/x-session.sh
source tests/x11/x-session.sh

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# The Windows build's row runs in the caller's Wine prefix (made once).
export ODPORNIK_WINEPREFIX=${ODPORNIK_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/odpornik/wine-prefix}
# The window managers keep their settings and caches under HOME: not the caller's.
export HOME=$XDG_RUNTIME_DIR
displayfile=$(mktemp)
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$displayfile" 2>/dev/null &
xvfb=$!
wm=
trap 'stop_window_manager; kill "$xvfb" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$displayfile"' EXIT
for _ in $(seq 1 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$displayfile")"

callgrind=()
if command -v valgrind >/dev/null; then
    callgrind=(--callgrind)
else
    echo "(valgrind not installed: no instruction count)" >&2
fi

echo "Odpornik benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
    "load $(cut -d' ' -f1-3 /proc/loadavg), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
startup=("$build/bench/odpornik-startup-bench" "$build/bench/odpornik-firstframe"
    "$build/bench/bare-firstframe" "$runs")
"${startup[@]}" --header --under "no window manager" --memory "${callgrind[@]}"
for manager in openbox fluxbox; do
    start_window_manager "$manager"
    "${startup[@]}" --under "$manager"
    if [ "$manager" = openbox ] && [ -n "$windows_build" ]; then
        bench/wine-startup.sh "$windows_build" "$runs" "$manager"
    fi
    stop_window_manager
done
"$build/bench/odpornik-bench" --no-header
# The command line's answer to a value, against its answer to --version.
"$build/bench/odpornik-startup-bench" --command-line "$build/app/odpornik" "$runs" "${callgrind[@]}"
