#!/usr/bin/env bash
# Usage: tools/kill-play.sh PLAYTEST [KILLS] [SEED]
#
# Lets the bot play stage after stage with one profile, and kills the game at a random moment, KILLS times (200 by
# default). After each kill the game opens the profile again, and the save must open whole and have kept everything
# that had been written: the clear level and coins of every state line printed before the kill, a star for every
# stage that such a line showed cleared, and every stage's stars and the coins found after the kill before.
# Nothing but the bot plays, and the bot buys nothing, so coins can only grow.
set -euo pipefail

playtest=$1
kills=${2:-200}
RANDOM=${3:-1}

work=$(mktemp -d)
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
profile=$work/profile
mkdir "$profile"

fail() {
    echo "kill $kill: $1" >&2
    exit 1
}

# Stage|stars, one a line in the order that join wants; each value carries its signature after a '#'.
stars() {
    sqlite3 "$profile/progress.db" "select substr(key, 11), value from store where key like 'miStarNum\_%' escape '\\'" |
        sed 's/#.*//' | sort -t '|' -k 1,1
}

# Opens the profile cleanly, and sets coins, clear and the file stars to what the game reads there.
read_back() {
    local line
    line=$(printf 'start\nstate\n' | "$playtest" script - --profile "$profile" 2>"$work/errors") ||
        fail "the game did not start again: $(head -n 1 "$work/errors")"
    ! grep -q "save file" "$work/errors" || fail "$(grep "save file" "$work/errors")"
    ! compgen -G "$profile/progress.db.*" >/dev/null || fail "the save was moved aside"
    coins=$(jq -r .coins <<<"$line")
    clear=$(jq -r .clear_level <<<"$line")
    stars >"$work/stars"
}

# Every stage in the first list of stars has as many or more in the second.
kept_stars() {
    join -a 1 -e 0 -o 1.1,1.2,2.2 -t '|' "$1" "$2" | awk -F '|' '$3 < $2 { print "stage " $1 " had " $2 \
        " stars and has " $3; bad = 1 } END { exit bad }'
}

kill=0
midway=0 # kills after a stage end and before the last
read_back
for ((kill = 1; kill <= kills; ++kill)); do
    before_coins=$coins
    before_clear=$clear
    cp "$work/stars" "$work/stars-before"

    # Five stages from the first one not cleared; after the last stage, play it again.
    {
        echo start
        for ((stage = clear + 1; stage <= clear + 5; ++stage)); do
            printf 'start %d\nsettle\nautoplay\nsettle\nstate\n' $((stage > 1000 ? 1000 : stage))
        done
    } >"$work/script"
    "$playtest" script "$work/script" --profile "$profile" --seed "$kill" >"$work/played" 2>/dev/null &
    game=$!
    # Most runs take about a second, so a kill falls anywhere from the boot to the last stage.
    sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true

    # A line cut short by the kill doesn't count.
    jq -R -c 'fromjson? // empty' "$work/played" >"$work/told"
    told_clear=$(jq -s 'map(.clear_level) | max // 0' "$work/told")
    told_coins=$(jq -s 'map(.coins) | max // 0' "$work/told")
    jq -r 'select(.game_state == "ResultClear") | "\(.stage)|1"' "$work/told" | sort -u -t '|' -k 1,1 \
        >"$work/stars-told"

    read_back
    ((clear >= before_clear && clear >= told_clear)) ||
        fail "the clear level is $clear, but $before_clear and then $told_clear had been written"
    ((coins >= before_coins && coins >= told_coins)) ||
        fail "there are $coins coins, but $before_coins and then $told_coins had been written"
    kept_stars "$work/stars-before" "$work/stars" || fail "stars were lost"
    kept_stars "$work/stars-told" "$work/stars" || fail "a stage shown cleared has no stars"
    told=$(grep -c '' "$work/told" || true)
    ((told == 0 || told == 5)) || midway=$((midway + 1))
done
echo "$kills kills, $midway of them between stage ends: the save opened each time, and lost nothing;" \
    "it ends at clear level $clear with $coins coins"
