#!/usr/bin/env bash
# Installs the build in $1 into a fresh prefix, and plays it there in a real window with mouse and keyboard.
# It needs a display with room for a portrait window: run it under xvfb-run.
set -euo pipefail

home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home LANGUAGE=en ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY

fail() {
    echo "$1" >&2
    cat "$home/errors" >&2
    exit 1
}

launch() {
    rm -f "$home/orlivane/events.jsonl"
    "$home/prefix/bin/orlivane" 2>"$home/errors" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orlivane$') || fail "no window opened"
    xdotool windowfocus "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
}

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

# Fails if over two seconds the game used more than a share of one core, in percent. Drawing in software costs
# that much, so only a still screen, or the background, is measured.
expect_cpu_at_most() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep 2
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    (((after - before) * 100 <= $1 * 2 * $(getconf CLK_TCK))) ||
        fail "the game used $(((after - before) * 50 / $(getconf CLK_TCK)))% of a core $2"
}

expect_clean_exit() {
    wait "$game" || fail "the game ended with status $?"
    [ ! -s "$home/errors" ] || fail "the game complained"
}

press_play() { click 0 -490; }
back_and_quit() { xdotool key Escape sleep 1 && click -138 -166; }

cmake --install "$1" --prefix "$home/prefix" >/dev/null

launch
until_logged i_scene_play press_play
# The first press closes the tutorial; the pause popup can only open once the goals have been shown.
until_logged i_scene_pause xdotool key Escape
sleep 1 # for the popup to come to rest
expect_cpu_at_most 25 "on the pause popup, which doesn't move"
xdotool key Escape
sleep 1
xdotool windowunmap --sync "$window"
for ((tries = 0; $(logged i_scene_pause) < 2; ++tries)); do
    ((tries < 50)) || fail "hiding the window in a stage didn't pause it"
    sleep 0.2
done
expect_cpu_at_most 2 "with its window hidden"
xdotool windowmap --sync "$window"
kill -TERM "$game"
expect_clean_exit

launch
until_logged c_exit back_and_quit
expect_clean_exit
