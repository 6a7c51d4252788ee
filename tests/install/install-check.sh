#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the
# program, the desktop entry, the icon theme sizes and the AppStream metainfo,
# the last two passed through the desktop's own validators.
#
#   install-check.sh BUILD_DIR APPSTREAM_ID WEB_ADDRESS
set -euo pipefail

build=$1
id=$2
web=${3%/}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/odpornik" ] || fail "bin/odpornik is missing or not executable"

desktop=$prefix/share/applications/odpornik.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=odpornik' "$desktop" || fail "the desktop entry does not start odpornik"
grep -qx 'Icon=odpornik' "$desktop" || fail "the desktop entry names no icon odpornik"

for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/odpornik.png
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    got=$(identify -format '%wx%h' "$icon")
    [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q '<launchable type="desktop-id">odpornik.desktop</launchable>' "$metainfo" ||
    fail "the metainfo launches no odpornik.desktop"
grep -q "<image>$web/main-window.png</image>" "$metainfo" ||
    fail "the screenshot is not at $web/main-window.png"
echo "PASS: program, desktop entry, icons and metainfo installed and valid"
