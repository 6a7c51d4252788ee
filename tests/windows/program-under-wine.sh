#!/usr/bin/env bash
# The Windows packages under Wine, looked at from outside as a user meets
# them, in an X server of their own under openbox:
#
# - the zip: unpacked, its odpornik.exe starts and maps a window whose client
#   area is 449 x 516 below an 18-pixel menu bar; four bands, brown, black,
#   red and gold clicked: the picture with its markers is, pixel for pixel,
#   what the Linux build shows after the same clicks, and Ctrl+C copies the
#   reading "R= 1,0 kiloohmů 5%" (Wine hands the clipboard to X); a value
#   on the clipboard is pasted by Ctrl+V and by the reading line's menu,
#   which the Menu key opens once; the About box opens, its two links open once each with their addresses
#   (through the shell's "open", caught by a stand-in for the desktop's
#   opener) and its OK closes it; Alt+K ends the program with exit code 0;
#   all that on a Czech desktop (LANG=cs_CZ.UTF-8); on an English one
#   (LANG=en_US.UTF-8) the same clicks copy "R= 1.0 kiloohms 5%" and Alt+E
#   ends it; in each language the window's texts (menu bar, reading line,
#   tabs and band headers) are those of the Linux build in that language,
#   nearer to them than to the other language's;
# - the installer: it speaks the user's language (its window's title in
#   English, Czech and Slovak, by LANG), /S installs without a word, the
#   Start menu has the entry,
#   the installed apps list the program with its name, version and
#   publisher, the installed odpornik.exe starts, and the uninstaller, run
#   silently, leaves nothing of what was installed.
#
#   program-under-wine.sh ZIP INSTALLER VERSION WORKDIR [LINUX_PROGRAM]
#
# WORKDIR keeps the Wine prefix (made once) and the screenshots. Without a
# Linux program the pixels are checked against the expected colours only.
set -euo pipefail

zip=$1
installer=$2
version=$3
work=$4
linux_program=${5:-}

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tests/x11/x-session.sh
source "$root/tests/x11/x-session.sh"
# shellcheck disable=SC2034 # read by in_private_x_session
run_limit=540 # seconds for the whole run; CTest ends it at 600
in_private_x_session "$@"

mkdir -p "$work"
shots=$work/screenshots
rm -rf "$shots" "$work/unpacked" "$work/standin"
mkdir -p "$shots" "$work/unpacked" "$work/standin"

# The Wine prefix of these tests: made once, then kept; no Wine process of an
# earlier run may be left in it.
WINEPREFIX=$(within 300 "the Wine prefix" "$root/scripts/wine-prefix.sh" "$work/wine-prefix")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
# Every Wine command below waits on the Wine server and the programs it
# runs, which can hang: each has a deadline, the first start of Wine in a
# run (the server, the prefix's services) the longest.
end_wine() {
    timeout --foreground 20 wineserver -k 2>/dev/null || true
    within 60 "the Wine processes ending" wineserver -w
}
end_wine

# Windows' user interface language, which Qt's QLocale::system() reads
# (GetUserPreferredUILanguages), is Wine's: the C library's locale for
# messages (LC_ALL, LC_MESSAGES or LANG) when the C library knows that
# locale, else US English, as for C; LANGUAGE is not read. Each process
# reads it at its start, so one Wine server serves both languages. Every
# program below starts on a desktop in a language of its own, its locale
# compiled into the work folder, as the machine may have none but C.
locales=$work/locales
on_desktop() { # locale: the command that runs a program on a desktop in it
    compile_locale "$locales" "$1"
    desktop=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$locales" LANG="$1")
}
on_desktop cs_CZ.UTF-8
in_czech=("${desktop[@]}")
on_desktop en_US.UTF-8
in_english=("${desktop[@]}")

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
private_home
clean_up_more() { timeout --foreground 20 wineserver -k 2>/dev/null; }

# The shell's "open" on a web or mail address reaches, under Wine, the
# desktop's openers (winebrowser runs xdg-open for a web page, xdg-email for
# a mail address): stand-ins write down what they were given.
opened=$work/standin/opened.txt
: >"$opened"
for opener in xdg-open xdg-email; do
    cat >"$work/standin/$opener" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
EOF
    chmod +x "$work/standin/$opener"
done
export PATH="$work/standin:$PATH"

start_window_manager openbox
# One Wine server for the whole run, so that each program does not start
# Wine anew.
within 30 "the Wine server" wineserver -p

# The openers are named in the prefix itself, by their full paths: Wine's
# winebrowser tries the programs of its lists in turn, and its own list for
# mail addresses begins with /usr/bin/open, a full path that a stand-in on
# PATH cannot catch and that Debian's mailcap installs.
for list in Browsers:xdg-open Mailers:xdg-email; do
    within 120 "wine reg add" wine reg add 'HKCU\Software\Wine\WineBrowser' /v "${list%%:*}" /t REG_SZ \
        /d "$work/standin/${list#*:}" /f >/dev/null 2>&1 ||
        fail "could not name the stand-in ${list#*:} in the Wine prefix"
done
# When a link did not open: was it the program that did not ask, or Wine
# that could not hand the address on? winebrowser, which the shell's "open"
# runs, is asked directly with an address of each kind; if those reach the
# stand-ins, Wine hands addresses on, and the program did not ask.
links_failure() {
    local got probes=0 probe
    got=$(tr '\n' ' ' <"$opened")
    for probe in https://probe.example.org/ mailto:probe@example.org; do
        timeout --foreground 60 wine winebrowser "$probe" >/dev/null 2>&1 || true
        until_true 100 grep -qxF "$probe" "$opened" && probes=$((probes + 1))
    done
    if [ "$probes" -eq 2 ]; then
        echo "the links opened: $got; Wine hands both kinds of address on, so the program did not ask to open the rest"
    else
        echo "the links opened: $got; Wine could not hand an address on to the stand-ins (winebrowser's lists in the prefix)"
    fi
}

shot=$XDG_RUNTIME_DIR/screen.bmp
snap() { within 20 "a screenshot" import -window root "$shot"; }

# --- The main window, after the same clicks ---------------------------------

# Four bands (the keyboard is on the tab row at start: Right brings the next
# tab to the front), then brown, black, red and gold, each in its own band's
# column; the columns and rows of the four-band grid, in client coordinates.
band_x=(92 180 268 356)
colour_y=(220 196 244 436) # brown, black, red, gold
# The fourth band's marker on the picture, and gold.
gold_marker_x=248
gold=FFCC00

window_client() { # window -> sets X, Y, WIDTH, HEIGHT, menubar, left, top
    eval "$(geometry "$1")"
    menubar=$((HEIGHT - 516))
    left=$X
    top=$((Y + menubar))
}

pixel() { # client x, client y -> RRGGBB
    convert "$shot" -format "%[hex:p{$((left + $1)),$((top + $2))}]" info: | cut -c1-6 | tr a-f A-F
}
picture_drawn() { snap && [ "$(pixel 28 68)" = FFFFFF ]; }
marker_is() { snap && [ "$(pixel "$1" 68)" = "$2" ]; }

# The reading panel (picture, leads, body and markers) of the window on the
# screen, cut out to a file.
cut_picture() { # file
    snap
    convert "$shot" -crop "433x68+$((left + 8))+$((top + 32))" +repage "$1"
}

# The window's texts on the screen shot last, cut out to one file: the menu
# bar, the reading line, and the tab row with the band headers below it.
cut_texts() { # file
    convert "$shot" \
        \( -clone 0 -crop "449x18+$left+$((top - 18))" +repage \) \
        \( -clone 0 -crop "449x30+$left+$top" +repage \) \
        \( -clone 0 -crop "449x60+$left+$((top + 120))" +repage \) \
        -delete 0 -append "$1"
}
# How far apart two such files are: the root mean square of the differences
# of their pixels, from 0 (the same) to 1, in grey and blurred by two
# pixels, so that how the letters are smoothed counts for little and which
# letters stand there for much.
distance() { # file, file
    convert "$1" "$2" -colorspace gray -blur 0x2 -metric RMSE -compare -format '%[distortion]' info:
}

# Starts a program, waits for its main window, clicks the four colours and
# leaves the reading panel in FILE. The program's process is $pid.
run_and_click() { # file, command...
    local file=$1
    shift
    "$@" >"$work/program.log" 2>&1 &
    pid=$!
    until_true 1200 has_window '  Odpornik' || fail "no window titled '  Odpornik' from $* within 60 s"
    main=$(visible_window '  Odpornik')
    window_client "$main"
    until_true 100 picture_drawn || fail "the resistor picture did not appear within 5 s"
    focus_window "$main"
    xdotool key --clearmodifiers Right
    local band
    for band in 0 1 2 3; do
        click_at $((left + band_x[band])) $((top + colour_y[band]))
    done
    # Gold, the last colour clicked, on the fourth band's marker.
    until_true 100 marker_is "$gold_marker_x" "$gold" || fail "the fourth marker did not turn gold within 5 s"
    cut_picture "$file"
}

echo "== the zip"
(cd "$work/unpacked" && unzip -q "$zip")
exe=$(find "$work/unpacked" -name odpornik.exe)
[ -n "$exe" ] || fail "no odpornik.exe in $zip"
echo "zip holds: $(cd "$(dirname "$exe")" && find . -type f | sort | tr '\n' ' ')"

run_and_click "$shots/picture-wine.png" "${in_czech[@]}" wine "$exe"
cut_texts "$shots/texts-wine-cs.png"
echo "main window client ${WIDTH}x$((HEIGHT - menubar)), menu bar $menubar px, at $X,$Y"
[ "$WIDTH" -eq 449 ] || fail "window width $WIDTH, expected 449"
[ "$menubar" -eq 18 ] || fail "menu bar $menubar px high, expected 18 (a sans-serif face)"
convert "$shot" "$shots/main-window-wine.png"

# The reading, through the clipboard. (A read of the clipboard waits for its
# owner to hand it over: 5 s at most.)
clipboard_text() { timeout --foreground 5 xclip -o -selection clipboard 2>/dev/null; }
clipboard_set() { printf '%s' "$1" | within 10 "xclip taking the clipboard" xclip -selection clipboard; }
clipboard_set ""
xdotool key --clearmodifiers ctrl+c
until_true 100 eval '[ -n "$(clipboard_text)" ]' ||
    fail "Ctrl+C put nothing on the clipboard within 5 s"
reading=$(clipboard_text)
echo "reading: $reading"
[ "$reading" = "R= 1,0 kiloohmů 5%" ] || fail "the reading is '$reading', expected 'R= 1,0 kiloohmů 5%'"

# A value pasted from the clipboard (the X server's, which Wine shares):
# three significant digits bring five bands to the front.
clipboard_holds() { [ "$(clipboard_text)" = "$1" ]; }
put_on_clipboard() { # text
    clipboard_set "$1"
    until_true 100 clipboard_holds "$1" || fail "the clipboard did not take '$1' within 5 s"
}
copied_reading() { # expected line: Ctrl+C copies it
    clipboard_set ""
    xdotool key --clearmodifiers ctrl+c
    until_true 100 clipboard_holds "$1" ||
        fail "5 s after Ctrl+C the clipboard held '$(clipboard_text)', expected '$1'"
}
put_on_clipboard "47K3 1%"
xdotool key --clearmodifiers ctrl+v
copied_reading "R= 47,3 kiloohmů 1%"

# The reading line's context menu by the Menu key: one menu, which Escape
# closes (Windows sends a context-menu message after the key as well, which
# must not bring up a second). Menus are windows of their own that the
# window manager does not manage; they are counted as such.
popups() {
    timeout --foreground 10 /usr/bin/python3 -c '
from Xlib import X, display
root = display.Display().screen().root
print(sum(1 for w in root.query_tree().children
          if w.get_attributes().override_redirect and w.get_attributes().map_state == X.IsViewable))'
}
no_menu=$(popups)
menu_up() { [ "$(popups)" -gt "$no_menu" ]; }
menu_gone() { [ "$(popups)" -eq "$no_menu" ]; }
xdotool key --clearmodifiers Tab Tab # from the tab row to the grid, to the reading line
xdotool key --clearmodifiers Menu
until_true 200 menu_up || fail "the Menu key on the reading line opened no menu within 10 s"
xdotool key --clearmodifiers Escape
until_true 200 menu_gone || fail "Escape did not close the reading line's menu within 10 s"
copied_reading "R= 47,3 kiloohmů 1%" # no second menu took the keys
# Its last item pastes: 4k7 on the five bands in front, the tolerance kept.
put_on_clipboard "4k7"
xdotool key --clearmodifiers Menu
until_true 200 menu_up || fail "the Menu key opened no menu the second time within 10 s"
xdotool key --clearmodifiers Up Return
until_true 200 menu_gone || fail "choosing 'Vložit hodnotu' did not close the menu within 10 s"
copied_reading "R= 4,70 kiloohmů 1%"
echo "pasted by Ctrl+V and by the reading line's menu; the Menu key opened one menu"

# The About box: the main window's hints while it blocks that window, its
# links, then its OK.
xdotool key --clearmodifiers alt+p o
until_true 200 has_window '  O programu' || fail "Alt+P, O showed no About box within 10 s"
dialog=$(visible_window '  O programu')
# The darkest grey in the status bar's text area, 0 (black) to 100 (white).
status_darkest() {
    snap
    convert "$shot" -crop "300x13+$((left + 4))+$((top + 500))" +repage -colorspace gray \
        -format '%[fx:int(100*minima)]' info:
}
status_text_shown() { [ "$(status_darkest)" -lt 40 ]; }
status_text_gone() { [ "$(status_darkest)" -gt 80 ]; }
eval "$(geometry "$dialog")"
move_pointer $((X + WIDTH / 2)) $((Y + 20))
until_true 100 status_text_gone || fail "the status bar kept a hint for 5 s with the pointer over the About box"
move_pointer $((left + band_x[0])) $((top + colour_y[0]))
until_true 100 status_text_shown || fail "no hint within 5 s over a selector of the main window under the About box"
move_pointer $((left + 30)) $((top + 60))
until_true 100 status_text_gone || fail "the hint stayed for 5 s with the pointer over the picture"
eval "$(geometry "$dialog")"
click_at $((X + 32 + 12)) $((Y + 184 + 6))
click_at $((X + 56 + 12)) $((Y + 208 + 6))
two_opened() { [ "$(wc -l <"$opened")" -ge 2 ]; }
until_true 200 two_opened || fail "$(links_failure)"
sleep_a_moment_for_doubles() { ! until_true 20 eval '[ "$(wc -l <"$opened")" -gt 2 ]'; }
sleep_a_moment_for_doubles || fail "a link opened more than once: $(tr '\n' ' ' <"$opened")"
echo "opened: $(tr '\n' ' ' <"$opened")"
# The addresses are the build's (resources/Author.h.in): the web page with
# its scheme, the mail address after "mailto:".
grep -qx 'https\?://.*' <(sed -n 1p "$opened") || fail "the web link opened '$(sed -n 1p "$opened")'"
grep -qx 'mailto:[^@]*@.*' <(sed -n 2p "$opened") || fail "the mail link opened '$(sed -n 2p "$opened")'"
[ -z "${ODPORNIK_EXPECT_WEB:-}" ] || [ "$(sed -n 1p "$opened")" = "$ODPORNIK_EXPECT_WEB" ] ||
    fail "the web link opened '$(sed -n 1p "$opened")', expected '$ODPORNIK_EXPECT_WEB'"
[ -z "${ODPORNIK_EXPECT_MAIL:-}" ] || [ "$(sed -n 2p "$opened")" = "mailto:$ODPORNIK_EXPECT_MAIL" ] ||
    fail "the mail link opened '$(sed -n 2p "$opened")', expected 'mailto:$ODPORNIK_EXPECT_MAIL'"
eval "$(geometry "$dialog")"
click_at $((X + 16 + 96)) $((Y + 232 + 40)) # the middle of "OK"
until_true 100 eval '! has_window "  O programu"' || fail "the About box's OK did not close it within 5 s"
alt_k_ends_program "$main"

echo "== the zip on an English desktop"
run_and_click "$shots/picture-wine-en.png" "${in_english[@]}" wine "$exe"
cut_texts "$shots/texts-wine-en.png"
copied_reading "R= 1.0 kiloohms 5%"
echo "reading on an English desktop: R= 1.0 kiloohms 5%"
key_ends_program alt+e "$main"

if [ -n "$linux_program" ]; then
    echo "== the same clicks in the Linux build"
    run_and_click "$shots/picture-linux.png" "${in_czech[@]}" "$linux_program"
    cut_texts "$shots/texts-linux-cs.png"
    alt_k_ends_program "$main"
    run_and_click "$shots/picture-linux-en.png" "${in_english[@]}" "$linux_program"
    cut_texts "$shots/texts-linux-en.png"
    key_ends_program alt+e "$main"
    differing=$(compare -metric AE "$shots/picture-linux.png" "$shots/picture-wine.png" \
        "$shots/picture-difference.png" 2>&1 >/dev/null || true)
    echo "reading panel, Wine against Linux: $differing pixels differ"
    [ "$differing" = 0 ] || fail "the reading panel under Wine differs from Linux's in $differing pixels (see $shots)"
    # Windows draws text its own way (the band headers are not even bold
    # there), so the texts are not the same pixels as on Linux; in the same
    # language they are much nearer (about 0.016 here) than in the other
    # (about 0.057).
    for pair in cs:en en:cs; do
        language=${pair%:*} other=${pair#*:}
        same=$(distance "$shots/texts-wine-$language.png" "$shots/texts-linux-$language.png")
        across=$(distance "$shots/texts-wine-$language.png" "$shots/texts-linux-$other.png")
        echo "texts under Wine in $language: $same from Linux's in $language, $across from Linux's in $other"
        awk -v same="$same" -v across="$across" 'BEGIN { exit !(same != "" && 2 * same < across) }' ||
            fail "the texts under Wine on a desktop in $language are not those of the Linux build in $language (see $shots)"
    done
else
    [ "$(distance "$shots/texts-wine-cs.png" "$shots/texts-wine-en.png")" != 0 ] ||
        fail "the window's texts under Wine are the same on an English desktop as on a Czech one"
fi

# --- Without the font stand-ins -----------------------------------------------
# A prefix with the fonts a fresh Wine has: none of the program's faces, nor
# Windows' own sans faces. The forms' text must still be sans-serif: a serif
# face (the font mapper's pick for a missing family) is taller and makes the
# menu bar 21 pixels high, the sans faces 18.
echo "== the zip without the font stand-ins"
end_wine
WINEPREFIX=$(within 300 "the bare Wine prefix" "$root/scripts/wine-prefix.sh" "$work/wine-prefix-bare" bare)
within 30 "the Wine server" wineserver -p
"${in_czech[@]}" wine "$exe" >"$work/program-bare.log" 2>&1 &
pid=$!
until_true 1200 has_window '  Odpornik' || fail "no window from the zip's program in a bare prefix within 60 s"
main=$(visible_window '  Odpornik')
window_client "$main"
until_true 100 picture_drawn || fail "the resistor picture did not appear within 5 s in a bare prefix"
echo "without the font stand-ins: client ${WIDTH}x$((HEIGHT - menubar)), menu bar $menubar px"
convert "$shot" "$shots/main-window-wine-bare.png"
[ "$menubar" -eq 18 ] || fail "menu bar $menubar px high without the font stand-ins, expected 18 (a sans-serif face)"
alt_k_ends_program "$main"
end_wine
WINEPREFIX=$work/wine-prefix
within 30 "the Wine server" wineserver -p

# --- The installer -----------------------------------------------------------
echo "== the installer"
programs=$(within 60 winepath winepath -u 'C:\Program Files')
installed=$programs/Odpornik
start_menu=$(within 60 winepath winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Odpornik'
rm -rf "$installed" "$start_menu/Odpornik"
within 60 "wine reg delete" wine reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
before=$(find "$WINEPREFIX/drive_c" -path '*/windows' -prune -o -path '*/users' -prune -o -print | sort)

# The installer's pages are NSIS's own, in the language of Windows' user
# interface, which Wine takes from the locale (LANG here): its window's title
# says which. Each is ended on its first page, before it installs anything.
installer_titles=(
    "en_US.UTF-8 Odpornik Setup"
    "cs_CZ.UTF-8 Instalace Odpornik"
    "sk_SK.UTF-8 Inštalácia programu Odpornik"
)
for row in "${installer_titles[@]}"; do
    read -r locale title <<<"$row"
    on_desktop "$locale"
    "${desktop[@]}" wine "$installer" &
    pid=$!
    until_true 1200 has_window "$title" ||
        fail "no installer window '$title' under LANG=$locale within 60 s; its windows:" \
            "$(xdotool search --onlyvisible --name Odpornik getwindowname %@ 2>/dev/null | tr '\n' ';')"
    kill "$pid"
    until_true 200 eval '! kill -0 "$pid" 2>/dev/null' || fail "the installer under LANG=$locale did not end within 10 s"
    wait "$pid" || true
    pid=
    echo "the installer under LANG=$locale: '$title'"
done

within 180 "the silent installer" wine "$installer" /S || fail "the installer ended with exit code $?"
[ -f "$installed/odpornik.exe" ] || fail "no odpornik.exe in $installed"
[ -f "$installed/platforms/qwindows.dll" ] || fail "no platforms/qwindows.dll in $installed"
ls "$start_menu/Odpornik/"*.lnk >/dev/null 2>&1 || fail "no Start menu entry in $start_menu/Odpornik"
[ -f "$start_menu/Odpornik/Odpornik.lnk" ] || fail "the Start menu has no 'Odpornik': $(ls "$start_menu/Odpornik")"
entry=$(within 60 "wine reg query" wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
value() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$entry"; }
echo "installed apps: $(value DisplayName), $(value DisplayVersion), $(value Publisher)"
[ "$(value DisplayName)" = Odpornik ] || fail "the installed apps name it '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "the installed apps give version '$(value DisplayVersion)'"
[ "$(value Publisher)" = Odpornik ] || fail "the installed apps give publisher '$(value Publisher)'"
within 60 "wine reg query" wine reg query 'HKLM\Software\Odpornik\Odpornik' >/dev/null 2>&1 ||
    fail "the installer wrote no registry key of its own"
uninstaller=$(value UninstallString | tr -d '"')
[ -n "$uninstaller" ] || fail "no uninstaller among the installed apps"

"${in_czech[@]}" wine "$installed/odpornik.exe" &
pid=$!
until_true 1200 has_window '  Odpornik' || fail "the installed program showed no window within 60 s"
alt_k_ends_program "$(visible_window '  Odpornik')"

# The uninstaller copies itself away and runs from there, while the program
# that was started ends at once: wait for the folder, the Start menu entry and
# the two registry keys to go (the folder goes before the Start menu entry).
uninstalled() {
    [ ! -e "$installed" ] && [ ! -e "$start_menu/Odpornik" ] &&
        ! timeout --foreground 20 wine reg query "$uninstall_key" >/dev/null 2>&1 &&
        ! timeout --foreground 20 wine reg query 'HKLM\Software\Odpornik' >/dev/null 2>&1
}
within 120 "the silent uninstaller" wine "$uninstaller" /S
until_true 600 uninstalled || true
[ ! -e "$installed" ] || fail "the uninstaller left $installed"
after=$(find "$WINEPREFIX/drive_c" -path '*/windows' -prune -o -path '*/users' -prune -o -print | sort)
left_over=$(comm -13 <(echo "$before") <(echo "$after"))
[ -z "$left_over" ] || fail "the uninstaller left: $left_over"
[ ! -e "$start_menu/Odpornik" ] || fail "the uninstaller left the Start menu entry"
within 60 "wine reg query" wine reg query "$uninstall_key" >/dev/null 2>&1 &&
    fail "the uninstaller left its entry among the installed apps"
within 60 "wine reg query" wine reg query 'HKLM\Software\Odpornik' >/dev/null 2>&1 &&
    fail "the uninstaller left the program's registry key"
echo "PASS: the zip's program (window, pixels, reading, links, About box, Alt+K; its texts in Czech and English) and the installer (its language, silent install, start, uninstall)"
