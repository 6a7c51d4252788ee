#!/usr/bin/env bash
# The real program's command line, run without any display: --help,
# --version, --value and --colors answer without one (they open no window),
# and anything else without a display gets one line saying that a graphical
# desktop is needed and exit code 1, not Qt's abort.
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
    for word in "Použití:" "Usage:" "--help" "--version" "--value" "--bands" "--colors"; do
        grep -q -- "$word" "$out" || fail "$help says nothing of '$word': $(cat "$out")"
    done
done
run "$program" resistor.txt --help
expect "--help after another argument" 0

run "$program" --version
expect --version 0
[ "$(cat "$out")" = "odpornik $version" ] || fail "--version printed '$(cat "$out")'"

# The colour code both ways. The answers come before Qt starts: a platform
# that would need a display changes nothing.
answers() { # what, exit code, expected stdout, arguments
    local what=$1 code=$2 expected=$3
    shift 3
    for environment in "" "QT_QPA_PLATFORM=xcb"; do
        # shellcheck disable=SC2086 # an empty environment is no argument
        run $environment "$program" "$@"
        expect "$what" "$code"
        [ "$(cat "$out")" = "$expected" ] ||
            fail "$what printed '$(cat "$out")', expected '$expected'"
        [ ! -s "$err" ] || fail "$what wrote to stderr: $(cat "$err")"
    done
}
answers "--value 4k7" 0 "4 proužky: Žlutá, Fialová, Červená, Zlatá
R= 4,7 kiloohmů 5%
řady E: E6, E12, E24, E192" --value 4k7
answers "--value with a coefficient" 0 "6 proužků: Hnědá, Černá, Černá, Červená, Hnědá, Červená
R= 10,0 kiloohmů 1% 50 ppm/°C
řady E: E6, E12, E24, E48, E96, E192" --value "10k 1% 50ppm"
answers "--value --bands" 0 "3 proužky: Hnědá, Červená, Stříbrná
R= ,12 ohmů 20%
řady E: E12, E24, E192" --value=R12 --bands 3
answers "--colors" 0 "R= 4,70 kiloohmů 1%
řady E: E6, E12, E24, E192" --colors žlutá Fialova CERNA brown hnědá

# One line on stderr, Czech then English, and nothing on stdout.
refuses() { # what, exit code, a word of the English half, arguments
    local what=$1 code=$2 word=$3
    shift 3
    run "$program" "$@"
    expect "$what" "$code"
    [ ! -s "$out" ] || fail "$what: stdout got $(cat "$out")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "$what: not one line: $(cat "$err")"
    grep -q "^odpornik: .* / .*$word" "$err" || fail "$what: $(cat "$err")"
}
refuses "more digits than 4 bands show" 1 "33 ohmů and 34 ohmů" --value 33,5 --bands 4
refuses "lower-case m" 1 "capital M" --value 4m7
refuses "invalid UTF-8" 1 "not valid UTF-8" --value $'4k7\xff'
refuses "a colour its band does not offer" 1 "band 1 of 3 has no black" --colors black red red
refuses "invalid UTF-8 as a colour" 1 "not a band colour" --colors $'\xc5' red red
refuses "no value" 2 "needs a value" --value
refuses "--bands 7" 2 "3 to 6, not '7'" --value 4k7 --bands 7
refuses "--bands alone" 2 "goes with --value" --bands 4
refuses "two colours" 2 "3 to 6 colours, not 2" --colors red red
# With --value the command line is the program's own: Qt's options too are
# unknown there.
refuses "Qt's option with --value" 2 "unknown argument '-platform'" \
    --value 4k7 -platform offscreen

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
echo "PASS: --help, --version, --value, --colors, and a clear word without a display or with one that does not answer"
