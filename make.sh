#!/usr/bin/env bash
# One command for everything on a fresh Debian 12 machine:
#   ./make.sh run    installs what is missing, builds, and starts the program
#   ./make.sh test   installs what is missing, builds, and runs every test, in
#                    the normal build and again in the sanitizer build
#   ./make.sh bench  the same as run, plus valgrind, and prints the benchmark table
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
build=build

if [ "$action" = bench ]; then
    # Only the benchmark counts instructions; the tests do not need valgrind.
    scripts/install-deps.sh valgrind
else
    scripts/install-deps.sh
fi
# CI (CI=true) builds with compiler warnings as errors.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
if [ ! -f "$build/build.ninja" ] || [ "$werror" = ON ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODPORNIK_WERROR=$werror
fi
cmake --build "$build"

case "$action" in
run)
    if [ -x "$build/app/odpornik" ]; then
        exec "$build/app/odpornik"
    fi
    echo "Built; the program itself is not there yet."
    ;;
test)
    status=0
    echo "== Tests, normal build ($build)"
    (cd "$build" && ctest --output-on-failure --timeout 600) || status=1
    # The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
    # (CMakePresets.json); a report from either fails the test it came from.
    echo "== Tests, sanitizer build (build-asan)"
    if [ ! -f build-asan/build.ninja ] || [ "$werror" = ON ]; then
        cmake --preset asan -DODPORNIK_WERROR=$werror
    fi
    cmake --build --preset asan
    ctest --preset asan || status=1
    exit "$status"
    ;;
bench)
    exec bench/run-bench.sh "$build"
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
