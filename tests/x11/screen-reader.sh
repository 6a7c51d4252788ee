# shellcheck shell=bash
# Sourced by the scripts that listen to the program through a real screen
# reader: Orca, speaking through a speech-dispatcher of the test's own whose
# only voice writes each utterance as a line to a log file, since there is no
# sound device to speak to. Settings, sockets and the home directory are the
# run's own, so no speech-dispatcher, Orca settings or accessibility bus of
# the caller's desktop is touched.
#
# Needs the private X server and session bus of x-session.sh, and its fail and
# until_true: source x-session.sh first.
# Call start_screen_reader DIR first, stop_screen_reader from the script's
# exit trap; in between, expect_spoken waits for a phrase in the speech log,
# press sends keys at a person's pace and expect_reading_as_copied holds what
# Orca said of the reading against the line that Ctrl+C copies.

screen_reader_dir=
speech_log=
speech_seen=0 # bytes of the speech log that expect_spoken has gone past
speechd_pid=
orca_pid=

# Starts speech-dispatcher and Orca, and waits until Orca has said that it is
# on. Fails when either does not come up. The logs (what was spoken, Orca's
# debug log, speech-dispatcher's) go to the given directory and stay there;
# sockets, settings and the home directory of the run go to a directory of
# their own, removed by stop_screen_reader.
start_screen_reader() { # directory for the logs
    command -v orca >/dev/null || fail "Orca is not installed (scripts/install-deps.sh installs it)"
    command -v speech-dispatcher >/dev/null || fail "speech-dispatcher is not installed"
    # Orca runs once per user: it will not start while another Orca of the
    # user runs, in whatever session.
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        fail "another Orca of this user is running (Orca runs once per user): end it first"
    fi
    local logs=$1
    mkdir -p "$logs"
    speech_log=$logs/spoken.log
    : >"$speech_log"
    rm -f "$logs/orca-debug.log" "$logs/speech-dispatcher.log" "$logs/log.log"
    screen_reader_dir=$(mktemp -d)
    mkdir -p "$screen_reader_dir"/{home,runtime,speechd/modules,orca}

    # A home and runtime directory of this run: Orca, GSettings and the
    # accessibility bus keep their files there. The session bus starts the
    # accessibility bus on demand, so it has to know them too.
    export HOME=$screen_reader_dir/home
    export XDG_RUNTIME_DIR=$screen_reader_dir/runtime
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache
    export GSETTINGS_BACKEND=memory
    export LANG=C.UTF-8
    chmod 700 "$XDG_RUNTIME_DIR"
    dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME \
        XDG_CACHE_HOME GSETTINGS_BACKEND LANG
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || fail "the accessibility bus did not start"

    write_speech_settings "$logs"
    local socket=$XDG_RUNTIME_DIR/speechd.sock
    export SPEECHD_ADDRESS=unix_socket:$socket
    # --timeout 0: it stays until we end it, even while nobody is connected.
    speech-dispatcher --run-single --config-dir "$screen_reader_dir/speechd" \
        --communication-method unix_socket --socket-path "$socket" \
        --pid-file "$XDG_RUNTIME_DIR/speechd.pid" --timeout 0 \
        >"$logs/speechd.out" 2>&1 &
    speechd_pid=$!
    disown # ended by stop_screen_reader, and not reported by the shell

    until_true 200 test -S "$socket" || fail "speech-dispatcher did not start (see $logs)"

    write_orca_settings
    orca --user-prefs "$screen_reader_dir/orca" --debug-file "$logs/orca-debug.log" \
        >"$logs/orca.out" 2>&1 &
    orca_pid=$!
    disown
    expect_spoken "Screen reader on" 30
}

# The voice of the run: sd_generic runs this command for every utterance, with
# $DATA the text it was given (quotes escaped for the shell). Each utterance
# becomes one line, "SECONDS TEXT", the time taken when it was spoken. The
# delimiters are set to a character Orca never sends, so that sd_generic does
# not cut sentences into lines of their own. The null ALSA device only
# satisfies the module's audio set-up; nothing plays.
write_speech_settings() { # directory for speech-dispatcher's logs
    local dir=$screen_reader_dir/speechd
    cat >"$dir/speechd.conf" <<EOF
LogLevel 3
LogDir "$1"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
EOF
    # Orca asks for the language of the locale; every one of them is UTF-8
    # here, as anything else would be recoded to Latin-1 and lose "ů".
    local languages=""
    for language in c en en-us cs; do
        languages+="GenericLanguage \"$language\" \"$language\" \"utf-8\""$'\n'
        languages+="AddVoice \"$language\" \"MALE1\" \"log\""$'\n'
    done
    cat >"$dir/modules/log.conf" <<EOF
GenericExecuteSynth "printf '%s %s\\\\n' \"\$(date +%s.%N)\" '\$DATA' >>'$speech_log'"
GenericDelimiters "~"
GenericMaxChunkLength 100000
${languages}DefaultVoice "log"
EOF
}

# Orca's settings for the run: speech on; no key echo, braille or sounds, which
# only add noise to the log or look for devices that are not there.
write_orca_settings() {
    cat >"$screen_reader_dir/orca/user-settings.conf" <<'EOF'
{
    "general": {},
    "pronunciations": {},
    "keybindings": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "enableSpeech": true,
            "enableKeyEcho": false,
            "enableBraille": false,
            "enableSound": false
        }
    }
}
EOF
}

# What has been spoken since the last phrase that expect_spoken found.
speech_since_last() {
    tail -c +$((speech_seen + 1)) "$speech_log"
}

# Finds the first line after the last phrase found that holds the phrase (a
# fixed string), keeps it in $spoken_line and goes past it, so that a later
# phrase must come later.
speech_line_with() { # phrase
    local found
    found=$(speech_since_last | grep -n -F -m 1 -- "$1") || return 1
    local line=${found%%:*}
    local bytes
    bytes=$(speech_since_last | head -n "$line" | wc -c)
    speech_seen=$((speech_seen + bytes))
    spoken_line=${found#*:}
    return 0
}

# Waits until Orca says the phrase, at most the given seconds; the line it came
# in is in $spoken_line, and the time it was spoken (seconds since 1970) in
# $spoken_at.
expect_spoken() { # phrase, seconds
    local tries=$(($2 * 20))
    until_true "$tries" speech_line_with "$1" ||
        fail "Orca did not say \"$1\" within $2 s; it said since the last phrase:
$(speech_since_last)"
    spoken_at=${spoken_line%% *}
    spoken_line=${spoken_line#* }
}

# Keys at a person's pace: xdotool's usual 12 ms between the events of a
# chord such as Alt+P is faster than Qt's accessibility bridge can hand each
# one to Orca and back while Orca listens to the keyboard; the menu then
# opens and closes again at once.
press() { # key...
    xdotool key --clearmodifiers --delay 200 "$@"
}

# What the clipboard holds now; nothing when it holds no text.
clipboard_text() {
    xclip -o -selection clipboard 2>/dev/null
}

# The reading as Orca spoke it after a choice is the line Ctrl+C copies.
expect_reading_as_copied() { # line spoken
    local spoken=${1#notification }
    : | xclip -selection clipboard
    press ctrl+c
    until_true 100 eval '[ -n "$(clipboard_text)" ]' || fail "Ctrl+C copied nothing"
    local copied
    copied=$(clipboard_text)
    # Orca ends what it speaks with a full stop when the text has no mark
    # of its own at the end.
    [ "$spoken" = "$copied" ] || [ "$spoken" = "$copied." ] ||
        fail "Orca said \"$spoken\" for the reading; Ctrl+C copied \"$copied\""
}

# Ends Orca and speech-dispatcher, whatever state the test left them in.
# Orca may be busy with a flood of events from a program that is ending and
# take long to get to its signal: what it would tidy up on the way out is all
# in the run's own directory, so it is not waited for long.
stop_screen_reader() {
    local process
    for process in "$orca_pid" "$speechd_pid"; do
        [ -n "$process" ] || continue
        kill "$process" 2>/dev/null || continue
        until_true 40 eval "! kill -0 $process 2>/dev/null" || kill -9 "$process" 2>/dev/null
    done
    orca_pid=
    speechd_pid=
    if [ -n "$screen_reader_dir" ]; then
        rm -rf "$screen_reader_dir"
        screen_reader_dir=
    fi
}
