#!/usr/bin/env bash
# What the game costs the processor while it waits for the player, in a real window: the title, the first
# stage's board awaiting a move, and the lobby at rest. Each figure is the game's processor time over five
# seconds, in cores, from /proc. Takes the build folder; needs Xvfb, xdotool and ImageMagick's import.
#
#     tools/idle-cost.sh build [OUT]      # OUT: where to leave a screenshot of each screen measured
#
# The window is 720 x 1280, the size of the screen: the desktop is made just large enough for it.
set -euo pipefail

build=$(realpath "$1")
out=${2:-}
if [ -z "${IDLE_COST_INSIDE:-}" ]; then
    IDLE_COST_INSIDE=1 exec "$(dirname "$0")/../tests/window/own-display.sh" 800x1391x24 "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
export LANGUAGE=en ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY

launch() {
    export XDG_DATA_HOME=$home/$1
    setsid "$build/orlivane" 2>"$home/errors" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orlivane$')
    xdotool windowfocus "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
    sleep 8
}

# At a point in UI units from the middle of the screen, y up.
click() {
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * WIDTH / 720)) $((HEIGHT / 2 - $2 * HEIGHT / 1280)) click 1
    sleep 6
}

measure() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep 5
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    awk -v what="$1" -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v w="$WIDTH" -v h="$HEIGHT" \
        'BEGIN { printf "%-32s %.2f cores (%dx%d)\n", what, ticks / hz / 5, w, h }'
    [ -z "$out" ] || import -window "$window" "$out-$2.png"
}

quit() { kill "$game" && wait "$game" || true; }

launch new
measure "the title" title
click 0 -490 # Play: a new player goes straight into the first stage, whose tutorial a key closes
xdotool key Escape
sleep 6
measure "the first stage, awaiting a move" board
quit

# A player who has won the first stage comes to the lobby, past a house advert and the daily bonus.
"$build/playtest" script - --profile "$home/won/orlivane" >/dev/null <<<$'start 1\nsettle\nautoplay\nsettle'
rm -f "$home/won/orlivane/lock"
launch won
click 0 -490
click 292 575 # the advert's close button
click 283 353 # the daily bonus's
measure "the lobby at rest" lobby
quit
