#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the
# program, the desktop entry, the icon theme sizes, the AppStream metainfo
# and the manual pages; the entry, the metainfo and the pages are passed
# through their own checkers, and each language is checked where it shows:
# the page man picks for the locale, the entry's Comment and the metainfo's
# summary.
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
# The metainfo as software centres read it, one line of each text per
# language ("  cs: ..." under "Summary:").
metainfo_yaml=$prefix/metainfo.yml
appstreamcli convert --format=yaml "$metainfo" "$metainfo_yaml" >/dev/null ||
    fail "appstreamcli cannot read the metainfo"
summary() { # AppStream language
    sed -n '/^Summary:/,/^[A-Z]/p' "$metainfo_yaml" | sed -n "s/^  $1: //p"
}

# Per language: the locale man is asked for, where its page lands, the
# desktop entry's Comment key and the metainfo's summary language ("-": the
# language falls back to the English one there), and a word that each of
# them must hold in that language.
man_dir=$prefix/share/man
languages=(
    "C   man1    Comment     C   resistor"
    "en  man1    Comment     C   resistor"
    "cs  cs/man1 Comment[cs] cs  rezistor"
    "sk  sk/man1 Comment[sk] -   rezistor"
)
for row in "${languages[@]}"; do
    read -r locale dir key appstream word <<<"$row"
    manpage=$man_dir/$dir/odpornik.1.gz
    [ -f "$manpage" ] || fail "no manual page $dir/odpornik.1.gz"
    chosen=$(MANPATH=$man_dir man -L "$locale" -w odpornik) || fail "man -L $locale finds no page"
    [ "$chosen" = "$manpage" ] || fail "man -L $locale picks $chosen, not $dir/odpornik.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $dir/odpornik.1.gz: $warnings"
    whatis=$(lexgrog "$manpage") || fail "$dir/odpornik.1.gz has no whatis line"
    grep -q "odpornik - .*$word" <<<"$whatis" || fail "the whatis line of $dir/odpornik.1.gz: $whatis"
    comment=$(awk -v key="$key=" 'index($0, key) == 1 { print substr($0, length(key) + 1) }' "$desktop")
    [[ $comment == *$word* ]] || fail "the desktop entry's $key is '$comment', not in $locale"
    if [ "$appstream" != - ]; then
        [[ $(summary "$appstream") == *$word* ]] ||
            fail "the metainfo's summary in $appstream is '$(summary "$appstream")'"
    fi
done
# Slovak readers get the Czech page, as the program speaks Czech to them.
cmp -s "$man_dir/cs/man1/odpornik.1.gz" "$man_dir/sk/man1/odpornik.1.gz" ||
    fail "the Slovak manual page is not the Czech one"
echo "PASS: program, desktop entry, icons, metainfo and manual pages installed and valid, in English and Czech"
