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
screen_reader_logs=
speech_log=
speech_seen=0 # bytes of the speech log that expect_spoken has gone past
speechd_pid=
orca_pid=
monitor_pid=

# Starts speech-dispatcher and Orca, and waits until Orca has said that it is
# on. Fails when either does not come up. Orca says so only after it has
# registered its listeners for the accessibility events (window activation,
# focus) with the accessibility registry, which is what a program started
# after it needs: Qt asks the registry which events anyone listens to. The logs (what was spoken, Orca's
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
    screen_reader_logs=$logs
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
    # The desktop's language: none (C) unless the script sets one in
    # $desktop_locale. Only LANG says it, as on a desktop set up in one
    # language; the program, Orca and speech-dispatcher all read it.
    export LANG=${desktop_locale:-C.UTF-8}
    unset LANGUAGE LC_ALL LC_MESSAGES
    if [ "$LANG" != C.UTF-8 ]; then
        compile_locale "$logs/locales" "$LANG"
        export LOCPATH=$logs/locales
    fi
    chmod 700 "$XDG_RUNTIME_DIR"
    within 20 "the session bus taking the run's environment" \
        dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME \
        XDG_CACHE_HOME GSETTINGS_BACKEND LANG ${LOCPATH:+LOCPATH}
    local address
    address=$(dbus-send --session --print-reply --reply-timeout=20000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | sed -n 's/^ *string "\(.*\)"$/\1/p') && [ -n "$address" ] ||
        fail "the accessibility bus did not start within 20 s"
    # What goes over the accessibility bus, kept in the logs: the events, and
    # each program that joins (Embed). Orca's own debug log is written in
    # blocks and may lack its last seconds while Orca runs.
    dbus-monitor --address "$address" "type='signal'" "type='method_call',member='Embed'" \
        >"$logs/accessibility-bus.log" 2>&1 &
    monitor_pid=$!
    disown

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

    until_true 400 test -S "$socket" ||
        fail "speech-dispatcher did not make its socket within 20 s: $(tr '\n' ' ' <"$logs/speechd.out")"

    write_orca_settings
    orca --user-prefs "$screen_reader_dir/orca" --debug-file "$logs/orca-debug.log" \
        >"$logs/orca.out" 2>&1 &
    orca_pid=$!
    disown
    # Orca's first start on a machine can be slow (cold caches, its Python
    # modules compiled, speech-dispatcher's module started for the first
    # time): a minute.
    expect_spoken "Screen reader on" 60 orca_start_seen
}

# What Orca's debug log shows of its start, for a failure.
orca_start_seen() {
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        echo "Orca has ended: $(tail -n 5 "$screen_reader_logs/orca.out" | tr '\n' ' ')"
    fi
    echo "the last lines of Orca's debug log:"
    grep -a 'ORCA:\|SPEECH' "$screen_reader_logs/orca-debug.log" 2>/dev/null | tail -n 5
}

# Starts the program ($pid) and waits until Orca has said its window, a
# deadline for each step on the way: the window on the screen (a first start
# can be slow), the keyboard focus in it, and Orca's "Odpornik frame". When
# Orca stays silent, the failure says what the accessibility bus shows of
# the program.
start_program_heard() { # program
    local window
    program_started_at=$EPOCHREALTIME
    "$1" &
    pid=$!
    program_up() { kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"; has_window '  Odpornik'; }
    until_true 1200 program_up || fail "the program showed no window titled '  Odpornik' within 60 s"
    window=$(visible_window '  Odpornik')
    focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
    until_true 200 focused ||
        fail "the window $window did not get the keyboard focus within 10 s; it is on $(xdotool getwindowfocus 2>/dev/null)"
    focused_at=$EPOCHREALTIME
    echo "the program's window showed with the keyboard focus $(awk -v a="$program_started_at" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }') s after its start"
    expect_spoken "Odpornik frame" 30 orca_heard_of_program
}
# What the accessibility bus shows of the program, for a failure: when it
# joined (its Embed) against when its window had the focus, and what events
# it has sent since. None at all: everything the window had to tell (shown,
# activated, focused) happened before the program was on the bus.
orca_heard_of_program() {
    local bus=$screen_reader_logs/accessibility-bus.log sender joined
    # Orca joins too: the program's Embed is the first after its start.
    read -r joined sender < <(awk -v after="$program_started_at" '/member=Embed/ {
        for (i = 1; i <= NF; i++) { if ($i ~ /^time=/) t = substr($i, 6); if ($i ~ /^sender=/) s = substr($i, 8) }
        if (t + 0 >= after + 0) { print t, s; exit } }' "$bus")
    echo "the program started at $program_started_at; its window was seen with the keyboard focus at $focused_at;"
    if [ -z "${sender:-}" ]; then
        echo "the program has not joined the accessibility bus (no Embed in $bus)"
        return
    fi
    echo "the program joined the accessibility bus as $sender at $joined and has sent $(grep -c "^signal .*sender=$sender " "$bus" || true) events since:"
    grep "^signal .*sender=$sender " "$bus" | sed 's/.*member=//' | sort | uniq -c | head -n 5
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
    local languages="" language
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
# $spoken_at. A failure shows what Orca said instead, and what the given
# command tells.
expect_spoken() { # phrase, seconds[, command that tells more]
    local tries=$(($2 * 20))
    until_true "$tries" speech_line_with "$1" ||
        fail "Orca did not say \"$1\" within $2 s; it said since the last phrase:
$(speech_since_last)${3:+
$($3)}"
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

# What the clipboard holds now; nothing when it holds no text, or when its
# owner does not hand it over within 5 s.
clipboard_text() {
    timeout --foreground 5 xclip -o -selection clipboard 2>/dev/null
}
# Puts a text on the clipboard, owned by xclip, which stays in the background
# until another client takes the clipboard.
clipboard_holds_text() { # text
    printf '%s' "$1" | within 10 "xclip taking the clipboard" xclip -selection clipboard
}

# The reading as Orca spoke it after a choice is the line Ctrl+C copies.
expect_reading_as_copied() { # line spoken
    local spoken=${1#notification }
    clipboard_holds_text ""
    press ctrl+c
    until_true 100 eval '[ -n "$(clipboard_text)" ]' || fail "Ctrl+C copied nothing within 5 s"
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
    for process in "$orca_pid" "$speechd_pid" "$monitor_pid"; do
        [ -n "$process" ] || continue
        kill "$process" 2>/dev/null || continue
        # (It may end by itself meanwhile, as Orca does when its own
        # shutdown hangs: a kill that finds nothing must not end the
        # clean-up here.)
        until_true 40 eval "! kill -0 $process 2>/dev/null" || kill -9 "$process" 2>/dev/null || true
    done
    orca_pid=
    speechd_pid=
    monitor_pid=
    if [ -n "$screen_reader_dir" ]; then
        rm -rf "$screen_reader_dir"
        screen_reader_dir=
    fi
}
