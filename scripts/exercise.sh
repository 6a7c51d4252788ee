#!/usr/bin/env bash
# Drives the main window with a long storm of random input and checks it
# against the plain reading after every action (tests/app/tst_exerciser.cpp).
#
#   scripts/exercise.sh [ACTIONS [SEED]]     default: 100000 actions, seed 1
#
# Builds first if needed; prints the actions per second at the end, or the
# seed and the shortest failing action list.
set -euo pipefail
cd "$(dirname "$0")/.."

actions=${1:-100000}
seed=${2:-1}
build=build

if [ ! -f "$build/build.ninja" ]; then
    scripts/install-deps.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target tst_exerciser

QT_QPA_PLATFORM=offscreen \
QTEST_FUNCTION_TIMEOUT=86400000 \
ODPORNIK_EXERCISER_ACTIONS=$actions \
ODPORNIK_EXERCISER_SEED=$seed \
    "$build/tests/app/tst_exerciser" -maxwarnings 0
