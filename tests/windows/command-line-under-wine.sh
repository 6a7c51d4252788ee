#!/usr/bin/env bash
# The Windows program's command line under Wine, without any display: its
# answers to --version, --value, --colors and --list, and its refusals, are
# those of the Linux build, byte for byte (UTF-8 into a pipe, "Žlutá" and
# all), with the same exit codes: a parts list read from a file with a Czech
# name and from standard input, CRLF and all. In both languages: English for
# a user in English, Czech (with English after the Czech on an error line)
# for a user in Czech. Wine takes the Windows user's language from the C
# library's locale for messages (LANG here), as it is when each program
# starts, where the C library knows that locale, and US English where it
# does not; the Linux program reads the same LANG.
#
#   command-line-under-wine.sh ZIP LINUX_PROGRAM WORKDIR
set -euo pipefail

zip=$1
linux_program=$2
work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Each Wine command has a deadline: Wine's server and the programs it runs
# can hang, and the test must end with a word of its own, not CTest's.
bounded() { # seconds, what it waits for, command...
    local seconds=$1 what=$2 status=0
    shift 2
    timeout --foreground --kill-after=2 "$seconds" "$@" || status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$what: no answer within $seconds s from: $*"
    return "$status"
}

rm -rf "$work/unpacked"
mkdir -p "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip")
windows_program=$(find "$work/unpacked" -name odpornik.exe)
[ -n "$windows_program" ] || fail "no odpornik.exe in $zip"
WINEPREFIX=$(bounded 300 "the Wine prefix" "$root/scripts/wine-prefix.sh" "$work/wine-prefix")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES
# The two locales, compiled into the work folder: the machine may know no
# locale but C.
export LOCPATH=$work/locales
for language in en_US.UTF-8 cs_CZ.UTF-8; do
    [ -d "$LOCPATH/$language" ] && continue
    mkdir -p "$LOCPATH"
    rm -rf "$LOCPATH/.$language"
    bounded 120 "the locale $language" localedef -i "${language%.*}" -f UTF-8 \
        "$LOCPATH/.$language" || fail "could not compile the locale $language (the locales package)"
    mv "$LOCPATH/.$language" "$LOCPATH/$language"
done
bounded 30 "the Wine server" wineserver -p
trap 'timeout 20 wineserver -k 2>/dev/null || true' EXIT

# Each case: the arguments, one a line, blank line between cases.
cases=(
    "--version"
    "--help"
    "--value|4k7"
    "--value|R47"
    "--value|10k 1% 50ppm"
    "--value|4,75k|--bands|4"
    "--value|4m7"
    "--value|RES 10K OHM 5% 1/4W AXIAL"
    "--value|4k7 10k"
    "--value|180G"
    "--colors|žlutá|fialová|černá|hnědá|hnědá"
    "--colors|yellow|violet|red|gold"
    "--colors|cerna|cerna|cerna"
    "--bands|7"
    "--value"
    "--list|součástky.csv"
    "--list|součástky.csv|--bands|6"
    "--list|chybí.csv"
    "--list|."
    "--list|-"
)
# Both programs read the lists by relative names, from the work folder,
# which Wine reaches through a drive of its own.
cp "$root/tests/app/parts-list.csv" "$work/součástky.csv"
cd "$work"
printf 'Value;Ref\r\n4k7 J;R1\r\n10k 1%%;"R2;R4"\r\n0R;R3\r\n' >"$work/stdin.csv"
checked=0
for language in en_US.UTF-8 cs_CZ.UTF-8; do
for case in "${cases[@]}"; do
    IFS='|' read -r -a arguments <<<"$case"
    input=/dev/null
    [ "${arguments[*]}" = "--list -" ] && input=$work/stdin.csv
    linux_status=0
    windows_status=0
    bounded 20 "the Linux program with ${arguments[*]} in $language" \
        env LANG=$language "$linux_program" "${arguments[@]}" <"$input" >"$work/linux.out" \
        2>"$work/linux.err" || linux_status=$?
    bounded 60 "the Windows program under Wine with ${arguments[*]} in $language" \
        env LANG=$language wine "$windows_program" "${arguments[@]}" <"$input" \
        >"$work/windows.out" 2>"$work/windows.err" || windows_status=$?
    # Wine's own words on standard error (a missing 32-bit Wine) are not the
    # program's: only the program's lines, which start with its name.
    grep '^odpornik:' "$work/windows.err" >"$work/windows.err.own" || true
    what="${arguments[*]} in $language"
    [ "$windows_status" -eq "$linux_status" ] ||
        fail "$what: exit code $windows_status under Wine, $linux_status on Linux"
    cmp -s "$work/windows.out" "$work/linux.out" ||
        fail "$what: standard output differs: '$(cat "$work/windows.out")' against '$(cat "$work/linux.out")'"
    cmp -s "$work/windows.err.own" "$work/linux.err" ||
        fail "$what: standard error differs: '$(cat "$work/windows.err.own")' against '$(cat "$work/linux.err")'"
    checked=$((checked + 1))
done
    # Each language is the one asked for, not the same one twice.
    case $language in
    en_*) expected="4 bands: Yellow" ;;
    *) expected="4 proužky: Žlutá" ;;
    esac
    bounded 60 "the Windows program under Wine in $language" \
        env LANG=$language wine "$windows_program" --value 4k7 </dev/null >"$work/windows.out" \
        2>/dev/null || true
    grep -q "^$expected" "$work/windows.out" ||
        fail "in $language under Wine: '$(cat "$work/windows.out")', expected '$expected ...'"
done
echo "PASS: $checked command lines answer under Wine as on Linux, in English and in Czech"
