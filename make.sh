#!/usr/bin/env bash
# One command for everything on a fresh Debian 12 machine:
#   ./make.sh run    installs what is missing, builds, and starts the program
#   ./make.sh test   installs what is missing, builds, and runs every test
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
build=build

scripts/install-deps.sh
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
    cd "$build"
    exec ctest --output-on-failure --timeout 600
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
