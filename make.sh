#!/usr/bin/env bash
# One command for everything on a fresh Debian 12 machine:
#   ./make.sh run    installs what building and running need, builds the
#                    program alone, and starts it
#   ./make.sh test   installs what is missing, builds, and runs every test, in
#                    the normal build and again in the sanitizer build; with
#                    ODPORNIK_TEST_LOAD=N, N CPU-bound processes run beside
#                    the tests for the length of the run (a busy machine)
#   ./make.sh bench  the same as run, plus valgrind, and prints the benchmark table
#                    (with a row for the Windows build under Wine)
#   ./make.sh windows  installs what is missing, builds Qt for Windows when its
#                    cache is missing, then the Windows program, its zip and
#                    its installer in build-windows/
#   ./make.sh fuzz [SECONDS | -runs=N]
#                    installs clang and libFuzzer, builds the value-text fuzz
#                    target in build-fuzz/ (no Qt), fuzzes it from the corpus
#                    in tests/fuzz/corpus/ for SECONDS, or N inputs (default
#                    10 million), and merges what reached new code back into
#                    that corpus
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
build=build
windows_build=build-windows

# CI (CI=true) builds with compiler warnings as errors.
werror=OFF
[ "${CI:-}" = true ] && werror=ON

# Runs cmake with the given arguments to configure a build folder when it has
# not been configured yet, and under CI every time, so that warnings as
# errors hold whatever the folder was configured with before.
configure() { # build folder, cmake arguments...
    local folder=$1
    shift
    if [ ! -f "$folder/build.ninja" ] || [ "$werror" = ON ]; then
        cmake "$@" -DODPORNIK_WERROR=$werror
    fi
}

# The Windows build: Qt for Windows from its cache (built there the first
# time, about 40 minutes on two cores), then the program cross-built with it,
# and the zip and the installer. The Linux build's program, when there, is
# what the Wine test compares the pixels with.
build_windows() {
    scripts/install-deps.sh windows
    local qt
    qt=$(scripts/build-qt-windows.sh | tail -n 1)
    configure "$windows_build" -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DODPORNIK_LINUX_PROGRAM="$PWD/$build/app/odpornik"
    cmake --build "$windows_build"
    (cd "$windows_build" && cpack -C Release >/dev/null)
    echo "Windows packages: $(ls "$windows_build"/odpornik-*-win64.zip "$windows_build"/odpornik-*-win64.exe | tr '\n' ' ')"
}

if [ "$action" = windows ]; then
    build_windows
    exit 0
fi

# The value-text reader fuzzed with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (tests/fuzz/ValueTextFuzz.cpp says what each
# input is checked for). New inputs collect in build-fuzz/found; those that
# reach code the corpus did not are merged into the corpus, which stays small.
fuzz() { # [SECONDS | -runs=N]
    local length=${1:--runs=10000000}
    case "$length" in
    -runs=[0-9]*) ;;
    [0-9]*) length=-max_total_time=$length ;;
    *)
        echo "usage: $0 fuzz [SECONDS | -runs=N]" >&2
        exit 2
        ;;
    esac
    scripts/install-deps.sh fuzz
    CC=clang CXX=clang++ configure build-fuzz -S . -B build-fuzz -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODPORNIK_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build build-fuzz --target value_text_fuzz
    local fuzzer=build-fuzz/tests/fuzz/value_text_fuzz corpus=tests/fuzz/corpus
    local found=build-fuzz/found log=build-fuzz/fuzz.log
    mkdir -p "$found" build-fuzz/failures
    local before
    before=$(find "$corpus" -type f | wc -l)
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    echo "== Fuzzing the value-text reader ($length), log in $log"
    # 64 characters of up to 4 bytes each, and more, to pass the limit.
    local status=0
    "$fuzzer" "$length" -max_len=512 -timeout=10 -dict=tests/fuzz/value-text.dict \
        -artifact_prefix=build-fuzz/failures/ -print_final_stats=1 "$found" "$corpus" \
        >"$log" 2>&1 || status=$?
    local runs speed
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    if [ "$status" -ne 0 ]; then
        grep -E '^value text |^==[0-9]+== ?ERROR|runtime error|^SUMMARY|Test unit written' "$log" >&2 || tail -n 30 "$log" >&2
        echo "FAIL: the fuzzer stopped on an input (exit code $status); it is in build-fuzz/failures/, the whole report in $log" >&2
        exit 1
    fi
    "$fuzzer" -merge=1 -max_len=512 -timeout=10 "$corpus" "$found" >>"$log" 2>&1
    echo "PASS: ${runs:-?} inputs, ${speed:-?} per second; corpus $before files before, $(find "$corpus" -type f | wc -l) after the merge"
}

if [ "$action" = fuzz ]; then
    fuzz "${@:2}"
    exit 0
fi

if [ "$action" = run ]; then
    # Building and running need no test tools: no tests are built when the
    # build folder is new (a folder the tests were built in keeps them).
    scripts/install-deps.sh run
    configure "$build" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF
    cmake --build "$build" --target odpornik
    exec "$build/app/odpornik"
fi

if [ "$action" = bench ]; then
    # Only the benchmark counts instructions; the tests do not need valgrind.
    scripts/install-deps.sh valgrind
else
    scripts/install-deps.sh
fi
# A folder first configured by "run" has no tests: configured again with them.
if grep -qs '^BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt"; then
    rm -f "$build/build.ninja"
fi
configure "$build" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$build"

case "$action" in
test)
    # A busy machine: CPU-bound processes beside every test, ended with the run.
    load=${ODPORNIK_TEST_LOAD:-0}
    if [ "$load" -gt 0 ]; then
        loaders=()
        for _ in $(seq "$load"); do
            stress-ng --cpu 1 --quiet &
            loaders+=($!)
        done
        trap 'kill "${loaders[@]}" 2>/dev/null || true' EXIT
        echo "== $load CPU-bound processes beside the tests"
    fi
    status=0
    echo "== Tests, normal build ($build)"
    (cd "$build" && ctest --output-on-failure --timeout 600) || status=1
    # The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
    # (CMakePresets.json); a report from either fails the test it came from.
    echo "== Tests, sanitizer build (build-asan)"
    configure build-asan --preset asan
    cmake --build --preset asan
    ctest --preset asan || status=1
    # The Windows build, its packages and the program from them under Wine
    # (tests/windows); the core's suites run there too, under Wine.
    echo "== Tests, Windows build ($windows_build, under Wine)"
    # (Its own run of this script, so that a failing step stops it.)
    if "$0" windows; then
        (cd "$windows_build" && ctest --output-on-failure --timeout 600) || status=1
    else
        status=1
    fi
    exit "$status"
    ;;
bench)
    build_windows
    exec bench/run-bench.sh "$build" 15 "$windows_build"
    ;;
*)
    echo "usage: $0 run|test|bench|windows|fuzz" >&2
    exit 2
    ;;
esac
