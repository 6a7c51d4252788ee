#!/usr/bin/env bash
# Start-up of the Windows build's program under Wine against a bare Qt window
# built the same way (bench/BareWindow.cpp), both ended at their first frame
# by FirstFrame.cpp: the time from starting Wine on the program to the
# program's end there, as one row of the benchmark table.
#
#   bench/wine-startup.sh WINDOWS_BUILD RUNS [UNDER]
#
# Runs in the caller's X server (bench/run-bench.sh starts one); UNDER names
# the window manager there. One Wine server is kept for the whole run, so that
# each start is Wine's warm start, as a user's second start of a program is.
set -euo pipefail

build=$1
runs=$2
under=${3:-}
wine_run=$build/wine-run.sh
program=$build/odpornik-firstframe.exe
reference=$build/bare-firstframe.exe
for file in "$wine_run" "$program" "$reference"; do
    [ -e "$file" ] || { echo "wine-startup: no $file (./make.sh windows builds it)" >&2; exit 1; }
done

# The Wine server of the prefix, kept alive until the end; it ends by itself
# a few seconds after the last program.
ODPORNIK_WINEPREFIX_READY=$(scripts/wine-prefix.sh)
export ODPORNIK_WINEPREFIX_READY
WINEPREFIX=$ODPORNIK_WINEPREFIX_READY wineserver -p 10 2>/dev/null || true

once() { # program -> milliseconds from the start to its end at its first frame
    local start end
    start=$(date +%s%N)
    "$wine_run" "$1" >/dev/null 2>&1 || { echo "wine-startup: $1 failed" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first start of each that is not counted: Wine's own first start in this
# X server (its desktop process).
once "$program" >/dev/null
once "$reference" >/dev/null
program_times=()
reference_times=()
for run in $(seq 1 "$runs"); do
    # Alternately, each pair in alternating order, as the other start-up rows.
    if [ $((run % 2)) -eq 1 ]; then
        program_times+=("$(once "$program")")
        reference_times+=("$(once "$reference")")
    else
        reference_times+=("$(once "$reference")")
        program_times+=("$(once "$program")")
    fi
done
p=$(printf '%s\n' "${program_times[@]}" | median)
r=$(printf '%s\n' "${reference_times[@]}" | median)
measure="Windows build under Wine, to first frame${under:+, $under} (ms)"
awk -v m="$measure" -v p="$p" -v r="$r" 'BEGIN {
    ratio = p / r
    printf "%-50s %12.2f %12.2f %7.2fx  target 1.20x: %s\n", m, p, r, ratio, (ratio <= 1.20 ? "met" : "missed")
}'
