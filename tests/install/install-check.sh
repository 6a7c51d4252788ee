#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the
# program, the desktop entry, the icon theme sizes, the AppStream metainfo
# and the manual page; the entry, the metainfo and the page are passed
# through their own checkers.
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
manpage=$prefix/share/man/man1/odpornik.1.gz
[ -f "$manpage" ] || fail "no manual page man1/odpornik.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
whatis=$(lexgrog "$manpage") || fail "the manual page has no whatis line"
grep -q 'odpornik - read a resistor' <<<"$whatis" || fail "the manual page's whatis line: $whatis"
echo "PASS: program, desktop entry, icons, metainfo and manual page installed and valid"
