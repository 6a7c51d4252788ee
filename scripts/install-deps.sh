#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Odpornik
# need, and only those that are missing. Run as root or through sudo.
#
#   install-deps.sh run          what building and running the program need
#   install-deps.sh [ARGUMENT...] that and everything the tests need
#   install-deps.sh fuzz         only what fuzzing the value-text reader needs
#                                (./make.sh fuzz): clang, no Qt, no test tools
#
# Packages named as arguments are installed as well (./make.sh bench: valgrind);
# the argument "windows" stands for those of the Windows build and its tests.
set -euo pipefail
# shellcheck source=scripts/packages.sh
. "$(dirname "$0")/packages.sh"

# Building the program and running it, on X11 and on Wayland.
run_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
    # Linguist's lupdate and lrelease and their CMake functions: the English
    # translation is built into the program
    qt6-l10n-tools qt6-tools-dev
    qt6-wayland
    fonts-liberation fonts-dejavu-core
)
if [ "${1:-}" = run ]; then
    install_missing "${run_packages[@]}"
    exit 0
fi
# Fuzzing the value-text reader (./make.sh fuzz): clang with libFuzzer, the
# sanitizers' runtimes (libclang-rt-14-dev, which clang only recommends) and
# llvm-symbolizer (llvm-14) for readable stacks in a report, and CMake to build
# the reader alone, without Qt.
fuzz_packages=(clang libclang-rt-14-dev libfuzzer-14-dev llvm-14 cmake ninja-build)
if [ "${1:-}" = fuzz ]; then
    install_missing "${fuzz_packages[@]}"
    exit 0
fi

packages=(
    "${run_packages[@]}"
    libgtest-dev
    xvfb xauth xdotool imagemagick dbus
    # CPU-bound processes beside the tests (ODPORNIK_TEST_LOAD)
    stress-ng
    # window managers, xwininfo and wmctrl for the tests under a desktop's
    # frames: openbox, fluxbox and icewm read the size hints each their own way
    openbox fluxbox icewm x11-utils wmctrl
    # the tests on Wayland (weston, nested in the X server, and wl-clipboard
    # to offer a value on its clipboard) and under a dark GTK theme
    weston wl-clipboard qt6-gtk-platformtheme
    # screen-reader access through AT-SPI, and a real screen reader whose
    # speech the tests read from speech-dispatcher (xclip reads what the
    # program copied, to compare)
    at-spi2-core python3-pyatspi orca speech-dispatcher xclip
    # input sent through XTEST with no gap between events
    python3-xlib
    # the locales' sources, from which the tests compile the English and
    # Czech locales that Orca and Wine take the user's language from
    locales
    # installing and packaging: the validators, the Debian package tools and
    # the MinGW resource compiler that checks the Windows resource script
    desktop-file-utils appstream dpkg-dev file lintian binutils-mingw-w64-x86-64
)
# The Windows build (./make.sh windows): the MinGW-w64 cross compilers with
# the posix thread model, GoogleTest's sources to build for Windows, NSIS for
# the installer, and Wine (64-bit alone) with the fonts its prefix maps the
# program's faces to. Qt for Windows is built by scripts/build-qt-windows.sh.
windows_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    googletest nsis unzip wine64 wine
)
for argument in "$@"; do
    if [ "$argument" = windows ]; then
        packages+=("${windows_packages[@]}")
    else
        packages+=("$argument")
    fi
done

install_missing "${packages[@]}"
