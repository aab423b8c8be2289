#!/usr/bin/env bash
# Installs the build in $1 into a fresh prefix, and plays it there in a real window with mouse and keyboard.
# It needs a display with room for a portrait window: run it under own-display.sh.
set -euo pipefail

home=$(mktemp -d)
trap 'kill -CONT "${game:-}" 2>/dev/null && kill "$game"; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home LANGUAGE=en ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY

fail() {
    echo "$1" >&2
    cat "$home/errors" >&2
    exit 1
}

# Starts the game, runs a check as it starts if one is named, and waits for its window to show.
launch() {
    rm -f "$home/orlivane/events.jsonl"
    # In a session of its own: a group of processes that is cut off while one of them is held still is hung up.
    setsid "$home/prefix/bin/orlivane" 2>"$home/errors" &
    game=$!
    "${1:-true}"
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orlivane$') || fail "no window opened"
    xdotool windowfocus "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
}

# The share of the window's pixels that are not black, 0 before anything is drawn.
lit_share() {
    import -window "$window" miff:- | convert - -alpha off -threshold 0 -format '%[fx:mean]' info:
}

# The game is held still between looks at its window and let run a few milliseconds at a time, so that a frame
# is seen however briefly it shows. The first that lights the window must fill it: a frame drawn at one size
# into a surface of another lights only a corner of it. Black is where nothing was drawn, since the margins
# are indigo.
expect_whole_first_frame() {
    local lit=0 deadline=$((SECONDS + 180))
    until window=$(xdotool search --name '^Orlivane$'); do
        ((SECONDS < deadline)) && kill -0 "$game" 2>/dev/null || fail "no window was made"
        sleep 0.01
    done
    kill -STOP "$game"
    while [ "$lit" = 0 ]; do
        ((SECONDS < deadline)) || fail "the window showed nothing"
        kill -CONT "$game" 2>/dev/null || fail "the game ended before it showed anything"
        sleep 0.005
        kill -STOP "$game"
        if xdotool search --onlyvisible --name '^Orlivane$' >/dev/null; then
            lit=$(lit_share)
        fi
    done
    kill -CONT "$game"
    awk "BEGIN { exit !($lit > 0.99) }" || fail "the first frame lit only $lit of the window"
}

# The middle of the pause popup's drawer, from its buttons to its sound switch, once it has slid in.
shoot_drawer() {
    import -window "$window" miff:- |
        convert - -crop "$((WIDTH * 37 / 100))x$((HEIGHT * 44 / 100))+$((WIDTH * 55 / 100))+$((HEIGHT * 28 / 100))" \
            +repage "$home/$1.png"
}

# Waits for the pause popup's drawer to come to rest where it does with the focus, as shot in drawer.png.
expect_drawer_in() {
    local differing
    for ((tries = 0; ; ++tries)); do
        shoot_drawer drawer-now
        differing=$(compare -metric AE -fuzz 10% "$home/drawer.png" "$home/drawer-now.png" null: 2>&1) || true
        ((differing * 100 > WIDTH * 37 / 100 * HEIGHT * 44 / 100)) || return 0
        ((tries < 50)) || fail "the pause popup's drawer never slid in $1"
        sleep 0.2
    done
}

# Waits for the game to log an event for the nth time.
until_logged_times() {
    for ((tries = 0; $(logged "$1") < $2; ++tries)); do
        ((tries < 50)) || fail "$3"
        sleep 0.2
    done
}

unfocus() { xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"; } # to the desktop

# At a point in UI units from the middle of the screen, y up.
click() {
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * WIDTH / 720)) $((HEIGHT / 2 - $2 * HEIGHT / 1280)) click 1
}

# Repeats an action until the game logs an event, so that it doesn't matter how slow the machine is.
until_logged() {
    local event=$1 deadline=$((SECONDS + 180))
    shift
    until grep -qs "\"$event\"" "$home/orlivane/events.jsonl"; do
        ((SECONDS < deadline)) && kill -0 "$game" 2>/dev/null || fail "the game never logged $event"
        "$@" 2>/dev/null || true # the window may be closing
        sleep 0.3
    done
}

logged() {
    grep -c "\"$1\"" "$home/orlivane/events.jsonl" || true
}

# Fails unless the game comes to use at most a share of one core, in percent, over two seconds within ten.
# Drawing in software costs that much, so only a still screen, or the background, is measured. What was under
# way when the screen came finishes first, which takes longer the busier the machine is.
expect_cpu_at_most() {
    local before after used tries
    for ((tries = 0; tries < 5; ++tries)); do
        before=$(awk '{print $14 + $15}' "/proc/$game/stat")
        sleep 2
        after=$(awk '{print $14 + $15}' "/proc/$game/stat")
        used=$(((after - before) * 50 / $(getconf CLK_TCK)))
        echo "the game used $used% of a core $2" >&2
        (((after - before) * 100 <= $1 * 2 * $(getconf CLK_TCK))) && return 0
    done
    fail "the game never came to use $1% of a core or less $2"
}

expect_clean_exit() {
    wait "$game" || fail "the game ended with status $?"
    [ ! -s "$home/errors" ] || fail "the game complained"
}

press_play() { click 0 -490; }
back_and_quit() { xdotool key Escape sleep 1 && click -138 -166; }

cmake --install "$1" --prefix "$home/prefix" >/dev/null

launch expect_whole_first_frame
until_logged i_scene_play press_play
# The first press closes the tutorial; the pause popup can only open once the goals have been shown.
until_logged i_scene_pause xdotool key Escape
expect_cpu_at_most 25 "on the pause popup, which doesn't move"
shoot_drawer drawer
xdotool key Escape
sleep 1
# An unfocused window is still seen: the pause popup that opens slides in, and then the screen rests.
unfocus
until_logged_times i_scene_pause 2 "losing the focus in a stage didn't pause it"
expect_drawer_in "without the focus"
expect_cpu_at_most 25 "on the pause popup without the focus"
xdotool windowfocus "$window" sleep 0.5 key Escape sleep 1
xdotool windowunmap --sync "$window"
until_logged_times i_scene_pause 3 "hiding the window in a stage didn't pause it"
expect_cpu_at_most 2 "with its window hidden"
xdotool windowmap --sync "$window" # the focus stays on the desktop
expect_drawer_in "once the window was shown again without the focus"
kill -TERM "$game"
expect_clean_exit

launch
# An unfocused title comes to rest too, once what was under way has finished, though its idle motion would go
# on for ever.
unfocus
sleep 3
expect_cpu_at_most 25 "on the title without the focus"
xdotool windowfocus "$window"
until_logged c_exit back_and_quit
expect_clean_exit
