#!/usr/bin/env bash
# The program's own colours and fonts under a desktop's dark theme: GTK's
# Adwaita in its dark variant through Qt's GTK theme, and a dark KDE colour
# scheme with fonts of its own (a bold serif menu font among them) through
# Qt's KDE theme. With a menu open, the screen is the same to the pixel as
# without a theme.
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
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
mkdir -p "$shots" "$XDG_CONFIG_HOME"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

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

# Starts the program with the given environment, opens "Možnosti" with Alt+M
# and keeps the screen once the menu shows. The
# theme's name is checked in Qt's log: a theme that did not load would prove
# nothing.
menu_under() { # name, theme that Qt must load ("" for none), environment...
    local name=$1 theme=$2 log=$XDG_RUNTIME_DIR/$1.log
    shift 2
    env "$@" QT_LOGGING_RULES='qt.qpa.theme=true' "$program" 2>"$log" &
    pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^  Odpornik$' | head -n 1) ||
        fail "$name: no window"
    if [ -n "$theme" ]; then
        grep -q "Successfully created platform theme \"$theme\"" "$log" ||
            fail "$name: Qt did not load its $theme theme: $(grep 'qt.qpa.theme' "$log" | tail -n 3)"
    fi
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+m
    # The menu is a window of its own; once it is there, the screen is kept
    # when two looks in a row agree.
    menu_open() { [ "$(xdotool search --onlyvisible --classname odpornik | wc -l)" -ge 2 ]; }
    local tries=100
    until menu_open; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$name: Alt+M opened no menu"
        sleep 0.05
    done
    local shot=$shots/menu-$name.png previous=$XDG_RUNTIME_DIR/previous.png
    import -window root "$previous"
    tries=100
    until import -window root "$shot" && [ "$(compare -metric AE "$previous" "$shot" null: 2>&1)" = 0 ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$name: the screen with the menu open never settled"
        cp "$shot" "$previous"
        sleep 0.05
    done
    xdotool key --clearmodifiers Escape Escape
    alt_k_ends_program "$window"
}

menu_under plain ""
menu_under gtk-dark gtk3 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
menu_under kde-dark kde XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5

for theme in gtk-dark kde-dark; do
    differ=$(compare -metric AE "$shots/menu-plain.png" "$shots/menu-$theme.png" null: 2>&1) || true
    [ "$differ" = 0 ] || fail "under $theme the screen with the menu open differs in $differ pixels (see $shots)"
done
echo "PASS: the open menu and the window as without a theme, under GTK's and KDE's dark themes"
