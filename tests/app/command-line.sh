#!/usr/bin/env bash
# The real program's command line, run without any display: --help and
# --version answer without one (they open no window), and anything else
# without a display gets one line saying that a graphical desktop is needed
# and exit code 1, not Qt's abort.
#
#   command-line.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$runtime"' EXIT
# Runs the program with no display at all and the given environment; sets
# $status, and the program's stdout and stderr are in $out and $err.
run() { # environment and arguments, as for env
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$out" 2>"$err" || status=$?
}
expect() { # what, exit code
    [ "$status" -eq "$2" ] ||
        fail "$1: exit code $status, expected $2; it wrote: $(cat "$out" "$err")"
}

for help in --help -h; do
    run "$program" "$help"
    expect "$help" 0
    [ ! -s "$err" ] || fail "$help wrote to stderr: $(cat "$err")"
    for word in "Použití:" "Usage:" "--help" "--version"; do
        grep -q -- "$word" "$out" || fail "$help says nothing of '$word': $(cat "$out")"
    done
done
run "$program" resistor.txt --help
expect "--help after another argument" 0

run "$program" --version
expect --version 0
[ "$(cat "$out")" = "odpornik $version" ] || fail "--version printed '$(cat "$out")'"

# Nothing to show a window on, with any arguments, and with the user's
# choice of a platform that needs a display as well.
for environment in "" "QT_QPA_PLATFORM=xcb" "QT_QPA_PLATFORM=wayland"; do
    for arguments in "" "resistor.txt" "-- --help"; do
        # shellcheck disable=SC2086 # both lists split on purpose
        run $environment "$program" $arguments
        what="with '$environment' and '$arguments'"
        expect "no display $what" 1
        [ ! -s "$out" ] || fail "no display $what: stdout got $(cat "$out")"
        [ "$(wc -l <"$err")" -eq 1 ] || fail "no display $what: not one line: $(cat "$err")"
        grep -q "grafické prostředí.*DISPLAY.*WAYLAND_DISPLAY.*graphical desktop" "$err" ||
            fail "no display $what: $(cat "$err")"
        ! grep -qi reinstall "$err" || fail "no display $what: advice to reinstall"
    done
done
# A display that is named but does not answer: a DISPLAY with no X server
# behind it, a WAYLAND_DISPLAY with no compositor, or both. One line naming
# them, exit code 1, no abort (which would show as 134) and no advice.
free_display=55
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done
for environment in "DISPLAY=:$free_display" "WAYLAND_DISPLAY=odpornik-nowhere" \
    "DISPLAY=:$free_display WAYLAND_DISPLAY=odpornik-nowhere" \
    "DISPLAY=:$free_display QT_QPA_PLATFORM=xcb"; do
    # shellcheck disable=SC2086 # the list splits on purpose
    run XDG_RUNTIME_DIR="$runtime" $environment "$program"
    what="with '$environment' unreachable"
    expect "$what" 1
    [ ! -s "$out" ] || fail "$what: stdout got $(cat "$out")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "$what: not one line: $(cat "$err")"
    for variable in $environment; do
        case "$variable" in
        DISPLAY=* | WAYLAND_DISPLAY=*)
            grep -qF "$variable" "$err" || fail "$what: does not name $variable: $(cat "$err")"
            ;;
        esac
    done
    grep -q "nelze se spojit s grafickým prostředím.*cannot connect to the graphical desktop" "$err" ||
        fail "$what: $(cat "$err")"
done
# A platform that needs no display still starts with an unreachable one set:
# it runs until it is ended.
status=0
env DISPLAY=:$free_display QT_QPA_PLATFORM=offscreen timeout 3 "$program" >"$out" 2>"$err" || status=$?
[ "$status" -eq 124 ] || fail "offscreen with an unreachable DISPLAY ended with $status: $(cat "$err")"
echo "PASS: --help, --version, and a clear word without a display or with one that does not answer"
