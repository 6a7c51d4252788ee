#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with MinGW-w64, cross from Debian 12, into a
# cache folder outside the tree: Qt Core, Gui and Widgets, the windows platform
# plugin and the bundled third-party libraries they need, nothing else.
#
# The source is Debian's own qt6-base source package of the same version as
# the build machine's Qt, whose moc, rcc and uic serve the cross build (no Qt
# has to be built for the build machine). A second run with the same recipe
# does nothing; a changed recipe (this script less the packages it installs,
# the toolchain file, the patches) builds afresh.
#
#   scripts/build-qt-windows.sh     installs what is missing, builds Qt when
#                                   its cache is missing or out of date, and
#                                   prints the Qt prefix on its last line
#
# Environment:
#   ODPORNIK_QT_WINDOWS   the install prefix (default:
#                         ${XDG_CACHE_HOME:-$HOME/.cache}/odpornik/qt-6.4.2-mingw64)
#   ODPORNIK_QT_WINDOWS_KEEP_BUILD=1
#                         keeps the source and build folders (PREFIX.build)
#   ODPORNIK_DEBIAN_MIRROR
#                         where the source package comes from (default: the
#                         mirror this machine's apt uses, deb.debian.org)
#   JOBS                  parallel compile jobs (default: the number of cores)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
qt_version=6.4.2
prefix=${ODPORNIK_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/odpornik/qt-$qt_version-mingw64}
work=$prefix.build
toolchain=$root/cmake/mingw-w64-x86_64.cmake
patch_dir=$here/qt-windows
stamp=$prefix/odpornik-qt-windows.stamp
mirror=${ODPORNIK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${ODPORNIK_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
jobs=${JOBS:-$(nproc)}

log() { echo "build-qt-windows: $*" >&2; }

# --- Debian packages, installed only when missing ---------------------------
# (Left out of the recipe: which packages are installed does not change the
# build; the host Qt's version is checked below.)
# shellcheck source=scripts/packages.sh
. "$here/packages.sh"
packages=(
    # the cross compilers with the posix thread model (Qt 6 needs std::thread)
    # and the MinGW binutils (windres, strip)
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-tools
    # the build machine's Qt of the same version: moc, rcc, uic and the CMake
    # packages that describe them
    qt6-base-dev qt6-base-dev-tools
    # configure and build; perl runs Qt's syncqt; dpkg-dev unpacks the source
    cmake ninja-build perl dpkg-dev xz-utils patch
)
install_missing "${packages[@]}"

# The host tools and the target Qt must be the very same version.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case "$host_version" in
"$qt_version"+*) ;;
*)
    log "the build machine's Qt is $host_version, not $qt_version"
    exit 1
    ;;
esac

# --- The recipe: what the cache was built from ------------------------------
# The source's version, this script less its package lines above, the
# toolchain file and the patches, less the lines that are only comments or
# blank: a reworded comment or a package added does not cost a rebuild.
patches=("$patch_dir"/*.patch)
recipe=$( {
    echo "qt6-base $source_version"
    {
        sed '/^# --- Debian packages/,/^install_missing /d' "$0"
        cat "$toolchain"
    } | grep -v -E '^[[:space:]]*(#.*)?$'
    cat "${patches[@]}"
} | sha256sum | cut -d' ' -f1)

mkdir -p "$(dirname "$prefix")"
# One build at a time per cache (several worktrees share it).
exec 9>"$prefix.lock"
flock 9

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ] \
    && [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    log "up to date: $prefix"
    echo "$prefix"
    exit 0
fi

# --- Configure options ------------------------------------------------------
# Each option is here because the program needs it, or to leave out what it
# does not use (less to compile, less to ship).
options=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DCMAKE_INSTALL_PREFIX="$prefix"
    # Release: no debug information (the install is stripped as well)
    -DCMAKE_BUILD_TYPE=Release
    # Debian's moc, rcc, uic and their CMake packages do the host side
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF

    # Modules the program does not use. OpenGL goes through INPUT_opengl:
    # FEATURE_opengl=OFF alone leaves dynamicgl (and with it the OpenGL parts
    # of the windows plugin) switched on.
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF
    # Debian's cross.patch turns this deployment tool on for cross builds
    -DFEATURE_androiddeployqt=OFF

    # Text: GDI renders the program's fonts (it asks for full hinting, which
    # Qt never hands to DirectWrite), so the Direct2D platform plugin and
    # DirectWrite 3 are left out. The two go together: direct2d off with
    # directwrite3 on fails to build. FreeType only serves the optional
    # windows:fontengine=freetype; HarfBuzz (bundled) shapes the text.
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_freetype=OFF
    -DFEATURE_harfbuzz=ON
    -DFEATURE_system_harfbuzz=OFF

    # The bundled copies of the libraries Qt needs, built into its DLLs; no
    # library of the build machine may leak in.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_libb2=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_textmarkdownreader=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF

    # Gui features the program does not use: image formats other than PNG
    # and the built-in ones, rich-text readers and writers beyond HTML, PDF,
    # animated images, the session manager, the tray icon, the MIME database.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_mimetype_database=OFF

    # Widgets. The program uses QMainWindow, QMenuBar, QMenu, QStatusBar,
    # QTabWidget/QTabBar, QLabel, QFrame, QScrollArea/QScrollBar, QTextEdit,
    # QDialog and the Fusion style (under its own proxy style); QToolButton
    # (the tab bar's scroll buttons), QStackedWidget (inside QTabWidget) and
    # the message box's buttons stay for Qt's own use. The Windows Vista
    # style plugin and the style-sheet style are not used. Item views take
    # the combo box, completer, file dialog and the other views with them.
    # QToolBar stays although unused: Qt 6.4.2's compat/removed_api.cpp
    # includes qtoolbar.h unconditionally and fails without it. QSlider stays
    # as well: QScrollBar, and with it QScrollArea and QTextEdit, depend on it.
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_itemviews=OFF
    -DFEATURE_combobox=OFF
    -DFEATURE_completer=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_inputdialog=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_splitter=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_progressbar=OFF
    -DFEATURE_spinbox=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_groupbox=OFF
    -DFEATURE_radiobutton=OFF
    -DFEATURE_scroller=OFF
    -DFEATURE_formlayout=OFF
    -DFEATURE_undoview=OFF
)

# --- Source: Debian's qt6-base, through a private apt set-up ----------------
rm -f "$stamp"
if [ ! -f "$work/recipe" ] || [ "$(cat "$work/recipe")" != "$recipe" ]; then
    rm -rf "$work"
fi
mkdir -p "$work"
echo "$recipe" >"$work/recipe"
src=$work/qt6-base-$qt_version
build=$work/build

if [ ! -f "$work/source-ready" ]; then
    rm -rf "$work/apt" "$work/download" "$src"
    # Only this script's sources file, lists and caches: the machine's own apt
    # set-up stays as it is.
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
        "$work/download"
    cat >"$work/apt/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: $security_mirror
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt_options=(
        -o Dir::Etc::sourcelist=/dev/null
        -o Dir::Etc::sourceparts="$work/apt/sources.list.d"
        -o Dir::State::Lists="$work/apt/lists"
        -o Dir::Cache="$work/apt/cache"
        # the download folders belong to whoever runs this, not to _apt
        -o APT::Sandbox::User="$(id -un)"
    )
    log "fetching qt6-base $source_version (Debian source package)"
    apt-get "${apt_options[@]}" -qq update
    # Unpacked by dpkg-source with Debian's own patches (security fixes).
    (cd "$work/download" && apt-get "${apt_options[@]}" -qq source "qt6-base=$source_version") \
        >"$work/source.log" 2>&1 || {
        cat "$work/source.log" >&2
        exit 1
    }
    mv "$work/download/qt6-base-$qt_version"*/ "$src"
    rm -rf "$work/download" "$work/apt"
    for patch in "${patches[@]}"; do
        log "applying $(basename "$patch")"
        patch -p1 -s -d "$src" <"$patch"
    done
    touch "$work/source-ready"
fi

# --- Configure, build, install ----------------------------------------------
start=$(date +%s)
if [ ! -f "$work/configured" ]; then
    rm -rf "$build"
    log "configuring"
    nice -n 10 cmake -S "$src" -B "$build" "${options[@]}" >"$work/configure.log" 2>&1 || {
        tail -40 "$work/configure.log" >&2
        exit 1
    }
    touch "$work/configured"
fi
# What the program uses must have survived the options above (one feature
# switched off takes those that depend on it along).
required_features=(
    accessibility action clipboard cursor desktopservices shortcut wheelevent
    png harfbuzz
    style_fusion mainwindow menu menubar statusbar tabwidget tabbar label
    scrollarea scrollbar textedit dialog toolbutton
)
for feature in "${required_features[@]}"; do
    if ! grep -q -x "#define QT_FEATURE_$feature 1" "$build"/src/*/qt*-config*.h; then
        log "Qt feature $feature is off; the program needs it"
        exit 1
    fi
done

log "building with $jobs jobs (log: $work/build.log)"
nice -n 10 cmake --build "$build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
    grep -B2 -A12 -m3 'FAILED:' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2
    exit 1
}
end=$(date +%s)

rm -rf "$prefix"
cmake --install "$build" --strip >"$work/install.log"
# Qt's own files that no build of the program reads: the mkspecs of other
# platforms (qmake's; Qt's CMake packages use win32-g++ and the common
# files) and the modules' documentation descriptions.
find "$prefix/mkspecs" -mindepth 1 -maxdepth 1 -type d \
    ! -name win32-g++ ! -name common ! -name features ! -name modules -exec rm -rf {} +
rm -rf "$prefix/doc"

{
    echo "qt6-base $source_version for x86_64-w64-mingw32"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) with $jobs jobs in $((end - start)) s (configure and compile)"
    echo "installed $(du -sk "$prefix" | cut -f1) KiB"
} >"$prefix/build-info.txt"
cat "$prefix/build-info.txt" >&2

if [ "${ODPORNIK_QT_WINDOWS_KEEP_BUILD:-0}" != 1 ]; then
    rm -rf "$work"
fi
echo "$recipe" >"$stamp"
echo "$prefix"
