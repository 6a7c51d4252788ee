#!/usr/bin/env bash
# Runs the Qt Test programs of the normal build under valgrind's memcheck.
# A test fails when valgrind finds a memory error or a block that is
# definitely lost; what Qt, fontconfig and GLib allocate once and keep to the
# end is suppressed by tests/memory/memcheck.supp.
#
#   scripts/memcheck.sh [ctest -R regex]     (default: every GUI test)
#
# Builds in build/ first, as ./make.sh does. valgrind's own reports land in
# build/Testing/Temporary/MemoryChecker.<test number>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
if ! command -v valgrind >/dev/null; then
    echo "valgrind is missing: apt-get install valgrind" >&2
    exit 2
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build"

options=(
    --tool=memcheck
    --leak-check=full
    --show-leak-kinds=definite
    --errors-for-leak-kinds=definite
    --error-exitcode=99
    --num-callers=40
    --gen-suppressions=all
)
# Not the reading core's GoogleTest cases (their names hold a dot), nor the
# two tests whose command is not a test program: the X server test is a
# script, and the benchmark is no test of memory.
selection=(-E '\.|^program_in_x_server$|^bench_runs$')
if [ $# -gt 0 ]; then
    selection=(-R "$1")
fi

# Qt Test gives up on a test function after 5 minutes; valgrind is slower.
export QTEST_FUNCTION_TIMEOUT=3600000

cd "$build"
# Memory checks run one test at a time; valgrind is slow enough on its own.
ctest -T memcheck --output-on-failure --timeout 3600 "${selection[@]}" \
    --overwrite MemoryCheckCommand="$(command -v valgrind)" \
    --overwrite MemoryCheckCommandOptions="${options[*]}" \
    --overwrite MemoryCheckSuppressionFile="$PWD/../tests/memory/memcheck.supp"
