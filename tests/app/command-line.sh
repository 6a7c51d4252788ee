#!/usr/bin/env bash
# The real program's command line, run without any display: --help,
# --version, --value, --colors and --list answer without one (they open no
# window), and anything else without a display gets one line saying that a
# graphical desktop is needed and exit code 1, not Qt's abort.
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
lists=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$runtime" "$lists"' EXIT
# Runs the program with no display at all and the given environment, and
# with no language set unless the environment sets one (the program speaks
# Czech then); sets $status, and the program's stdout and stderr are in $out
# and $err.
run() { # environment and arguments, as for env
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 "$@" >"$out" 2>"$err" || status=$?
}
expect() { # what, exit code
    [ "$status" -eq "$2" ] ||
        fail "$1: exit code $status, expected $2; it wrote: $(cat "$out" "$err")"
}

for help in --help -h; do
    run "$program" "$help"
    expect "$help" 0
    [ ! -s "$err" ] || fail "$help wrote to stderr: $(cat "$err")"
    for word in "Použití:" "Usage:" "--help" "--version" "--value" "--bands" "--colors" "--list"; do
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
answers "a shop's description" 0 "4 proužky: Hnědá, Černá, Oranžová, Zlatá
R= 10 kiloohmů 5%
řady E: E6, E12, E24, E48, E96, E192" --value "RES 10K OHM 5% 1/4W AXIAL"
answers "beyond the usual count: the fewest bands that show it" 0 "5 proužků: Hnědá, Šedá, Černá, Bílá, Hnědá
R= 180 Gigaohmů 1%
řady E: E12, E24, E192" --value 180G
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
refuses "more digits than 4 bands show" 1 "33 ohms and 34 ohms" --value 33,5 --bands 4
refuses "lower-case m" 1 "capital M" --value 4m7
refuses "a word it cannot read, by name" 1 "Cannot read 'CFR-25JB-52-4K7'" --value "CFR-25JB-52-4K7 4k7"
refuses "the value among other words, by name" 1 "'4,753k': 5 bands show only 3" --value "0603 4,753k 1%"
refuses "milliohms below what the bands show" 1 "smallest value on 4 bands is 0.10 ohms" --value "1 mOhm"
refuses "invalid UTF-8" 1 "not valid UTF-8" --value $'4k7\xff'
refuses "a colour its band does not offer" 1 "band 1 of 3 has no black" --colors black red red
refuses "invalid UTF-8 as a colour" 1 "not a band colour" --colors $'\xc5' red red
refuses "no value" 2 "needs a value" --value
refuses "--bands 7" 2 "3 to 6, not '7'" --value 4k7 --bands 7
refuses "--bands alone" 2 "goes with --value or --list" --bands 4
refuses "--list with --value" 2 "do not go together" --list --value 4k7
refuses "two colours" 2 "3 to 6 colours, not 2" --colors red red
# With --value the command line is the program's own: Qt's options too are
# unknown there.
refuses "Qt's option with --value" 2 "unknown argument '-platform'" \
    --value 4k7 -platform offscreen

# On a desktop in any language but Czech and Slovak the program speaks
# English: its answers in English words, its error lines in English alone.
# Qt takes the language from the variables' names, whether or not the
# system has such a locale. On a Czech desktop it is Czech, as without a
# language.
in_language() { # environment, what, exit code, expected stdout, expected stderr, arguments
    local environment=$1 what="$2 with $1" code=$3 expected_out=$4 expected_err=$5
    shift 5
    # shellcheck disable=SC2086 # the environment splits on purpose
    run $environment "$@"
    expect "$what" "$code"
    [ "$(cat "$out")" = "$expected_out" ] ||
        fail "$what printed '$(cat "$out")', expected '$expected_out'"
    [ "$(cat "$err")" = "$expected_err" ] ||
        fail "$what said '$(cat "$err")', expected '$expected_err'"
}
printf 'Ref;Qty;Value\n"R1, R2";2;4k7\nC1;1;100n\n' >"$lists/english.csv"
for environment in "LANG=en_US.UTF-8" "LC_ALL=en_GB.UTF-8" "LANGUAGE=en" "LANG=de_DE.UTF-8"; do
    in_language "$environment" "--value" 0 "4 bands: Yellow, Violet, Red, Gold
R= 4.7 kiloohms 5%
E series: E6, E12, E24, E192" "" "$program" --value 4k7
    in_language "$environment" "--value below 1 ohm, in no series" 0 "4 bands: Yellow, Blue, Silver, Gold
R= .46 ohms 5%
E series: none" "" "$program" --value 0.46
    in_language "$environment" "--colors" 0 "R= 10.0 megaohms 1% 1 ppm/°C
E series: E6, E12, E24, E48, E96, E192" "" "$program" --colors hnědá black cerna zelena brown bila
    in_language "$environment" "a refusal" 1 "" "odpornik: 4 bands show only 2 significant digits. The nearest values they show are 33 ohms and 34 ohms. For this value choose 5 or 6 bands." \
        "$program" --value 33,5 --bands 4
    in_language "$environment" "a colour its band does not offer" 1 "" "odpornik: band 1 of 3 has no black, only brown, red, orange, yellow, green, blue, violet, grey, white" \
        "$program" --colors black red red
    in_language "$environment" "a wrong use" 2 "" "odpornik: --bands takes a band count of 3 to 6, not '7'" \
        "$program" --value 4k7 --bands 7
    in_language "$environment" "--list" 1 'Reference,Qty,Text,Bands,Colours,Value,E series,Reason
"R1, R2",2,4k7,4,"Yellow, Violet, Red, Gold",R= 4.7 kiloohms 5%,"E6, E12, E24, E192",
C1,1,100n,,,,,"Cannot read '"'100n'"': it is not a value, a tolerance, a temperature coefficient, a size, a power or a voltage. Correct it or leave it out."' \
        "odpornik: line 3: Cannot read '100n': it is not a value, a tolerance, a temperature coefficient, a size, a power or a voltage. Correct it or leave it out." \
        "$program" --list "$lists/english.csv"
    in_language "$environment" "no display" 1 "" "odpornik: needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set" \
        "$program"
    run $environment "$program" --help
    expect "--help with $environment" 0
    head -n 1 "$out" | grep -q '^Usage:   odpornik' && ! grep -q 'Použití' "$out" ||
        fail "--help with $environment: $(cat "$out")"
done
for environment in "LANG=cs_CZ.UTF-8" "LANG=sk_SK.UTF-8" "LANG=en_US.UTF-8 LANGUAGE=cs"; do
    in_language "$environment" "--value" 0 "4 proužky: Žlutá, Fialová, Červená, Zlatá
R= 4,7 kiloohmů 5%
řady E: E6, E12, E24, E192" "" "$program" --value 4k7
    in_language "$environment" "a wrong use" 2 "" "odpornik: --bands bere počet proužků 3 až 6, ne „7“ / --bands takes a band count of 3 to 6, not '7'" \
        "$program" --value 4k7 --bands 7
done

# A parts list, from a file or standard input, answered as CSV on standard
# output, a row for each row; a row that cannot be read gets a line on
# standard error, and the exit code is 1.
parts_list=$(dirname "$0")/parts-list.csv
read_rows='Reference,Počet,Text,Proužky,Barvy,Hodnota,Řady E,Důvod
"R1,R5",2,4k7,4,"Žlutá, Fialová, Červená, Zlatá","R= 4,7 kiloohmů 5%","E6, E12, E24, E192",
R2,1,10k,4,"Hnědá, Černá, Oranžová, Zlatá",R= 10 kiloohmů 5%,"E6, E12, E24, E48, E96, E192",
R3,1,4k75,5,"Žlutá, Fialová, Zelená, Hnědá, Hnědá","R= 4,75 kiloohmů 1%","E96, E192",
R4,1,1M5,4,"Hnědá, Zelená, Zelená, Zlatá","R= 1,5 Megaohmů 5%","E6, E12, E24, E96, E192",
"R6,R7,R8",3,R47,4,"Žlutá, Fialová, Stříbrná, Zlatá","R= ,47 ohmů 5%","E6, E12, E24, E192",'
# The capacitor's row: its text, four empty fields and the reason.
capacitor='^"C1,C2",2,100n,,,,,.'
run "$program" --list "$parts_list"
expect "--list FILE" 1
[ "$(grep -v -- "$capacitor" "$out")" = "$read_rows" ] || fail "--list FILE printed: $(cat "$out")"
[ "$(grep -c -- "$capacitor" "$out")" -eq 1 ] || fail "--list FILE: no refused capacitor: $(cat "$out")"
[ "$(wc -l <"$err")" -eq 1 ] || fail "--list FILE: not one line on stderr: $(cat "$err")"
grep -q "^odpornik: řádek 2: .* / line 2: ." "$err" || fail "--list FILE: $(cat "$err")"
cp "$out" "$lists/answer.out"
cp "$err" "$lists/answer.err"
# The same list from standard input, with a byte-order mark and CRLF, and
# by a name in UTF-8.
printf '\xEF\xBB\xBF' >"$lists/crlf.csv"
sed 's/$/\r/' "$parts_list" >>"$lists/crlf.csv"
cp "$parts_list" "$lists/Součástky.csv"
same_answer() { # what
    expect "$1" 1
    cmp -s "$out" "$lists/answer.out" || fail "$1 printed: $(cat "$out")"
    cmp -s "$err" "$lists/answer.err" || fail "$1 said: $(cat "$err")"
}
run "$program" --list - <"$parts_list"
same_answer "--list -"
run "$program" --list <"$parts_list"
same_answer "--list without a file"
run "$program" --list <"$lists/crlf.csv"
same_answer "--list with a byte-order mark and CRLF"
run "$program" --list "$lists/Součástky.csv"
same_answer "--list with a file named in UTF-8"
# A value per line, every one read: exit code 0, nothing on stderr.
printf '4k7\n\n10k 1%% 50ppm\n' >"$lists/values.txt"
run "$program" --list --bands 6 <"$lists/values.txt"
expect "--list --bands 6" 0
[ "$(cat "$out")" = 'Text,Proužky,Barvy,Hodnota,Řady E,Důvod
4k7,6,"Žlutá, Fialová, Černá, Hnědá, Hnědá, Hnědá","R= 4,70 kiloohmů 1% 100 ppm/°C","E6, E12, E24, E192",
10k 1% 50ppm,6,"Hnědá, Černá, Černá, Červená, Hnědá, Červená","R= 10,0 kiloohmů 1% 50 ppm/°C","E6, E12, E24, E48, E96, E192",' ] ||
    fail "--list --bands 6 printed: $(cat "$out")"
[ ! -s "$err" ] || fail "--list --bands 6 wrote to stderr: $(cat "$err")"
# Bytes that are not UTF-8 refuse their row alone.
printf '4k7\n4\3777\n10k\n' >"$lists/bad-bytes.txt"
run "$program" --list "$lists/bad-bytes.txt"
expect "--list with bytes that are not UTF-8" 1
[ "$(wc -l <"$out")" -eq 4 ] && grep -q '^4k7,4,' "$out" && grep -q '^4�7,,,,,.' "$out" &&
    grep -q '^10k,4,' "$out" || fail "--list with bytes that are not UTF-8 printed: $(cat "$out")"
grep -q "^odpornik: řádek 2: .* / line 2: ." "$err" && [ "$(wc -l <"$err")" -eq 1 ] ||
    fail "--list with bytes that are not UTF-8 said: $(cat "$err")"
# What cannot be read at all: one line, exit code 2, nothing on stdout.
list_refused() { # what, a word of the English half, arguments
    local what=$1 word=$2
    shift 2
    run "$program" "$@"
    expect "$what" 2
    [ ! -s "$out" ] || fail "$what: stdout got $(cat "$out")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "$what: not one line: $(cat "$err")"
    grep -qF -- "$word" "$err" || fail "$what: $(cat "$err")"
    grep -q "^odpornik: .* / " "$err" || fail "$what: $(cat "$err")"
}
list_refused "--list of a file that does not exist" "the file '$lists/chybí.csv' does not exist" \
    --list "$lists/chybí.csv"
list_refused "--list of a folder" "'$lists' is a folder, not a file" --list "$lists"
printf 'Ref;Qty;Footprint\nR1;1;R_0603\n' >"$lists/no-value.csv"
list_refused "--list with no value column" "no Value, Hodnota or Val column; it has 'Ref', 'Qty', 'Footprint'" \
    --list "$lists/no-value.csv"
# A line of 10 MB, and 100,000 lines: read in chunks and answered as they
# come, so the program's peak memory is about that of a list of one line.
peak_kib() { # list, arguments: the program's peak resident set size
    /usr/bin/python3 -c '
import resource, subprocess, sys
with open(sys.argv[1], "rb") as given:
    subprocess.run(sys.argv[2:], stdin=given, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
{
    echo 4k7
    head -c 10000000 /dev/zero | tr '\0' 4
    echo
    echo 10k
} >"$lists/long-line.txt"
awk 'BEGIN { for (i = 0; i < 100000; i++) print "4k7" }' >"$lists/long-list.txt"
run "$program" --list "$lists/long-line.txt"
expect "--list with a line of 10 MB" 1
[ "$(wc -l <"$out")" -eq 4 ] && [ "$(wc -c <"$out")" -lt 1000 ] && grep -q '^10k,4,' "$out" ||
    fail "--list with a line of 10 MB printed $(wc -l <"$out") lines, $(wc -c <"$out") bytes"
grep -q "^odpornik: řádek 2: .* / line 2: ." "$err" || fail "--list with a line of 10 MB: $(cat "$err")"
run "$program" --list "$lists/long-list.txt"
expect "--list of 100,000 lines" 0
[ "$(wc -l <"$out")" -eq 100001 ] || fail "--list of 100,000 lines printed $(wc -l <"$out") lines"
# AddressSanitizer keeps freed memory in quarantine and adds its own shadow,
# so the resident set says nothing about the program there.
# (grep reads all of ldd's output: with -q it would stop early, and ldd,
# cut off, would fail the pipeline.)
if ldd "$program" | grep libasan >/dev/null; then
    echo "(peak memory of --list not compared under AddressSanitizer)"
else
    one_line=$(peak_kib "$lists/values.txt" "$program" --list)
    for list in long-line long-list; do
        peak=$(peak_kib "$lists/$list.txt" "$program" --list)
        [ "$peak" -lt $((one_line + 4096)) ] ||
            fail "--list of $list.txt: peak memory $peak KiB against $one_line KiB for a short list"
    done
fi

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
echo "PASS: --help, --version, --value, --colors, --list, and a clear word without a display or with one that does not answer"
