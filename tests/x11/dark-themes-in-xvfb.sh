#!/usr/bin/env bash
# The program's own colours and fonts under a desktop's dark theme: GTK's
# Adwaita in its dark variant through Qt's GTK theme, and a dark KDE colour
# scheme with fonts of its own (a bold serif menu font among them) through
# Qt's KDE theme. With a menu open, and with the About box open, the screen
# is the same to the pixel as without a theme.
#
#   dark-themes-in-xvfb.sh PROGRAM SHOTDIR
#
# Runs itself under xvfb-run and dbus-run-session when it is not yet inside
# them, so that nothing of the caller's desktop is touched.
set -euo pipefail

program=$1
shots=$2

# shellcheck source=tests/x11/x-session.sh
source "$(dirname "$0")/x-session.sh"
in_private_x_session "$@"

unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME GTK_THEME XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
private_run_directory
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
mkdir -p "$shots" "$XDG_CONFIG_HOME"

# Breeze Dark's colours, and fonts unlike the program's.
cat >"$XDG_CONFIG_HOME/kdeglobals" <<'KDE'
[General]
font=DejaVu Serif,14,-1,5,50,0,0,0,0,0
menuFont=DejaVu Serif,16,-1,5,75,1,0,0,0,0
toolBarFont=DejaVu Serif,15,-1,5,50,0,0,0,0,0
smallestReadableFont=DejaVu Serif,13,-1,5,50,0,0,0,0,0

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundNormal=35,38,41
ForegroundNormal=252,252,252
KDE

# The screen, once two looks in a row agree.
settled_shot() { # file
    local previous=$XDG_RUNTIME_DIR/previous.png tries=100
    within 20 "a screenshot" import -window root "$previous"
    until within 20 "a screenshot" import -window root "$1" && [ "$(compare -metric AE "$previous" "$1" null: 2>&1)" = 0 ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the screen never settled"
        cp "$1" "$previous"
        sleep 0.05
    done
}
windows() { xdotool search --onlyvisible --classname odpornik | wc -l; }

# Starts the program with the given environment, keeps the screen with
# "Možnosti" open (Alt+M) and with the About box open (Alt+P, O), and ends
# it. The theme's name is checked in Qt's log: a theme that did not load
# would prove nothing.
screens_under() { # name, theme that Qt must load ("" for none), environment...
    local name=$1 theme=$2 log=$XDG_RUNTIME_DIR/$1.log
    shift 2
    env "$@" QT_LOGGING_RULES='qt.qpa.theme=true' "$program" 2>"$log" &
    pid=$!
    local window
    window=$(timeout --foreground 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1) ||
        fail "$name: no window"
    if [ -n "$theme" ]; then
        grep -q "Successfully created platform theme \"$theme\"" "$log" ||
            fail "$name: Qt did not load its $theme theme: $(grep 'qt.qpa.theme' "$log" | tail -n 3)"
    fi
    focus_window "$window"

    # The menu is a window of its own.
    xdotool key --clearmodifiers alt+m
    menu_open() { [ "$(windows)" -ge 2 ]; }
    until_true 100 menu_open || fail "$name: Alt+M opened no menu"
    settled_shot "$shots/menu-$name.png"
    xdotool key --clearmodifiers Escape Escape
    menu_closed() { [ "$(windows)" -eq 1 ]; }
    until_true 100 menu_closed || fail "$name: Escape left the menu open"

    # The About box stands in the middle of the screen (no window manager
    # here); its OK button is at (16, 232), 193 by 81.
    xdotool key --clearmodifiers alt+p o
    about_open() { xdotool search --onlyvisible --name '^  O programu$' >/dev/null; }
    until_true 100 about_open || fail "$name: Alt+P, O showed no About box"
    settled_shot "$shots/about-$name.png"
    click_at $(((1024 - 227) / 2 + 16 + 96)) $(((768 - 330) / 2 + 232 + 40))
    about_closed() { ! about_open; }
    until_true 100 about_closed || fail "$name: OK did not close the About box"
    alt_k_ends_program "$window"
}

screens_under plain ""
screens_under gtk-dark gtk3 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
screens_under kde-dark kde XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5

for theme in gtk-dark kde-dark; do
    for screen in menu about; do
        differ=$(compare -metric AE "$shots/$screen-plain.png" "$shots/$screen-$theme.png" null: 2>&1) || true
        [ "$differ" = 0 ] ||
            fail "under $theme the screen with the $screen open differs in $differ pixels (see $shots)"
    done
done
echo "PASS: the open menu and the About box as without a theme, under GTK's and KDE's dark themes"
