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
# The Qt Test programs of the window, the dialogs and the controls: the
# tests labelled "gui". Not the tests whose command is a script (valgrind
# would watch the shell), nor those that run outside tools (the resource
# compiler, dpkg), nor the benchmarks.
selection=(-L '^gui$')
if [ $# -gt 0 ]; then
    selection+=(-R "$1")
fi

# Qt Test gives up on a test function after 5 minutes; valgrind is slower.
export QTEST_FUNCTION_TIMEOUT=3600000

cd "$build"
# A selection that matches nothing would pass without checking anything.
if ! ctest -N "${selection[@]}" | grep -q '^Total Tests: [1-9]'; then
    echo "no GUI test matches: ${selection[*]}" >&2
    exit 2
fi
# Memory checks run one test at a time; valgrind is slow enough on its own.
ctest -T memcheck --output-on-failure --timeout 3600 "${selection[@]}" \
    --overwrite MemoryCheckCommand="$(command -v valgrind)" \
    --overwrite MemoryCheckCommandOptions="${options[*]}" \
    --overwrite MemoryCheckSuppressionFile="$PWD/../tests/memory/memcheck.supp"
