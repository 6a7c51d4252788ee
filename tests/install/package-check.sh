#!/usr/bin/env bash
# Builds the Debian package with CPack, looks into it, runs lintian over it,
# and starts the program unpacked from it in a real X server until its window
# maps; Alt+K ends it.
#
#   package-check.sh BUILD_DIR VERSION APPSTREAM_ID
#
# Runs itself under xvfb-run and dbus-run-session when it is not yet inside
# them, so that nothing of the caller's desktop is touched.
set -euo pipefail

build=$1
version=$2
id=$3

# shellcheck source=tests/x11/x-session.sh
source "$(dirname "$0")/../x11/x-session.sh"
in_private_x_session "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package is made in a folder of its own, so that this test does not
# meet another run's files in the build folder.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/odpornik_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work/out")"

info=$(dpkg-deb --info "$deb")
echo "$info"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = odpornik ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), expected $version"
depends=$(field Depends)
# Computed from the program file: the C++ runtime and Qt's widgets library.
for dependency in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 \
    qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
    [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done

[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends '$(field Recommends)', expected qt6-wayland"

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/odpornik ./usr/share/applications/odpornik.desktop \
    ./usr/share/icons/hicolor/16x16/apps/odpornik.png \
    ./usr/share/icons/hicolor/256x256/apps/odpornik.png \
    "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/man/man1/odpornik.1.gz \
    ./usr/share/man/cs/man1/odpornik.1.gz ./usr/share/man/sk/man1/odpornik.1.gz; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done

# Debian's own checker: warnings may stand, errors may not. It exits with 1
# for errors in the package and with more when it could not look at it.
status=0
lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -le 1 ] || fail "lintian failed with exit code $status"
! grep -q '^E:' "$work/lintian.log" && [ "$status" -eq 0 ] || fail "lintian reports errors"
# The manual pages are there and lintian finds nothing wrong with them
# (groff's warnings, a bad whatis line, a missing or uncompressed page), the
# Czech and Slovak ones included.
! grep -E 'no-manual-page|manual-page|manpage|groff' "$work/lintian.log" ||
    fail "lintian has something to say about the manual page"

root=$work/root
dpkg-deb -x "$deb" "$root"

unset QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

"$root/usr/bin/odpornik" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1) ||
    fail "the unpacked program showed no window"
alt_k_ends_program "$window"
echo "PASS: $(basename "$deb") built, its contents in place, its program runs"
