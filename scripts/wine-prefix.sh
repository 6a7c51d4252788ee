#!/usr/bin/env bash
# Makes the private Wine prefix that the Windows build's tests run in, once,
# and prints its path on the last line. A second run with the same recipe does
# nothing; a changed recipe (this script less the packages it installs) makes
# the prefix afresh.
#
#   scripts/wine-prefix.sh [DIR] [bare]
#
# "bare" leaves the fonts as a fresh prefix has them (no stand-ins for the
# program's faces), as on a Windows without "MS Sans Serif".
#
# DIR defaults to $ODPORNIK_WINEPREFIX, else to
# ${XDG_CACHE_HOME:-$HOME/.cache}/odpornik/wine-prefix (beside the Qt build);
# a test run may pass a folder of its own (a temporary one).
#
# Run programs in it with the same environment as here:
#   WINEPREFIX=DIR WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" wine PROGRAM.exe
#
# What the prefix holds beyond a fresh wineboot:
# - No pop-ups: the Mono and Gecko installers (mscoree, mshtml) are switched
#   off, and winemenubuilder, which would write menu entries and file
#   associations into the user's own desktop, does not run.
# - Fonts: the program asks for "MS Sans Serif", "Arial" and "Times New
#   Roman". Windows maps those names to its own faces; here the Liberation
#   fonts (metric-compatible with Arial and Times New Roman) stand in for them,
#   through Wine's font replacements, which make the names real families that
#   a program enumerating fonts (as Qt does) finds, and through the font
#   substitutes in the registry, as Windows itself names aliases. Wine's own
#   bitmap fonts (Debian's fonts-wine) are not installed: with them "MS Sans
#   Serif" would be a bitmap face with fixed sizes instead. Without them
#   Wine's user-interface face, Tahoma, is missing too: it is replaced by
#   Liberation Sans as well, so that no text falls back to a serif face.
set -euo pipefail

prefix=${1:-${ODPORNIK_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/odpornik/wine-prefix}}
fonts=${2:-stand-ins}
stamp=$prefix/odpornik-wine-prefix.stamp

log() { echo "wine-prefix: $*" >&2; }

# --- Debian packages, installed only when missing ---------------------------
# (Left out of the recipe: which packages are installed does not change the
# prefix. Without recommends: no 32-bit Wine, and no fonts-wine, see above.)
# shellcheck source=scripts/packages.sh
. "$(dirname "$0")/packages.sh"
install_missing wine64 wine fonts-liberation

# The recipe: this script less the package lines above and the lines that
# are only comments or blank, and the fonts asked for.
recipe=$( {
    sed '/^# --- Debian packages/,/^install_missing /d' "$0" | grep -v -E '^[[:space:]]*(#.*)?$'
    echo "fonts: $fonts"
} | sha256sum | cut -d' ' -f1)
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    echo "$prefix"
    exit 0
fi

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
# A wineserver still running for an old prefix here would write into the new
# one as it is made.
if [ -d "$prefix" ]; then
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
fi
rm -rf "$prefix"
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
# No display: wineboot then shows no progress window either.
unset DISPLAY WAYLAND_DISPLAY

log "creating $prefix"
wineboot --init >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    exit 1
}
wineserver --wait

if [ "$fonts" != bare ]; then
    # Font names to the Liberation fonts: Wine's replacements (per user) and the
    # registry's font substitutes (per machine).
    fonts_reg=$prefix/odpornik-fonts.reg
    {
        echo 'REGEDIT4'
        echo
        echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
        echo '"MS Sans Serif"="Liberation Sans"'
        echo '"Arial"="Liberation Sans"'
        echo '"Times New Roman"="Liberation Serif"'
        echo '"Tahoma"="Liberation Sans"'
        echo
        echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]'
        echo '"MS Sans Serif"="Liberation Sans"'
        echo '"Arial"="Liberation Sans"'
        echo '"Times New Roman"="Liberation Serif"'
        echo
    } >"$fonts_reg"
    wine regedit /S "$(winepath -w "$fonts_reg")" >>"$prefix.log" 2>&1
fi
wineserver --wait
rm -f "$prefix.log"

echo "$recipe" >"$stamp"
echo "$prefix"
