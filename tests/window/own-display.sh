#!/usr/bin/env bash
# Runs a command on a virtual display of its own, of the size given (WIDTHxHEIGHTxDEPTH):
#
#     tests/window/own-display.sh 1080x1920x24 COMMAND [ARGS...]
#
# The server takes the first display number whose every socket it can claim, and says which. Picking a number
# by its lock file instead, as xvfb-run does, races with runs beside it, and a number whose lock is not in this
# /tmp can still be held through an abstract socket: the game then reached another server and was refused.
set -euo pipefail

screen=$1
shift
dir=$(mktemp -d)
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/number" 2>"$dir/server" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT

if ! read -r -t 60 number <"$dir/number"; then
    echo "no virtual display could be started" >&2
    cat "$dir/server" >&2
    exit 1
fi
DISPLAY=:$number "$@"
