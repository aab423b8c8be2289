#!/usr/bin/env bash
# Renders the Ogg files under assets/sound/ from the *.recipe files and the scores there.
#
#   tools/make-sound.sh [PATTERN]    every sound, or those whose path matches, such as 'BGM/*' or '*/BtnOK'
#
# The results are committed, so only someone who changes a sound needs these packages:
#   abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools ffmpeg
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

readonly pattern=${1:-*}
readonly soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
readonly rate=44100
readonly tail_seconds=4    # long enough for any note and its reverb to die away
readonly effect_ceiling=-5 # dBFS; several effects sound at once, on top of the music
readonly track_ceiling=-2  # dBFS; encoding overshoots a little

# General MIDI numbers of the instruments that a recipe may name, and the keys of its drums.
declare -rA instruments=([celesta]=8 [musicbox]=10 [vibraphone]=11 [marimba]=12 [xylophone]=13 [bells]=14
    [dulcimer]=15 [lute]=24 [harp]=46 [timpani]=47 [strings]=48 [flute]=73 [bottle]=76 [zither]=107
    [kalimba]=108 [agogo]=113 [woodblock]=115 [taiko]=116)
declare -rA drums=([tambourine]="^F," [bongo]="^C" [conga]=E [triangle]=a [shaker]="^a" [belltree]="c'")

fail() {
    echo "make-sound: $*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
samples() { awk "BEGIN { printf \"%d\", ($1) * $rate + 0.5 }"; }

# Repeatable, so that rendering again changes no file whose recipe is unchanged.
sox() { command sox -R -V1 "$@"; }

# perform SCORE WAV [FLUIDSYNTH OPTION...]
perform() {
    local complaints
    complaints=$(abc2midi "$1" -o "$work/score.mid" | grep -E '^(Error|Warning)' || true)
    [[ -z $complaints ]] || fail "$path: $complaints"
    fluidsynth -niq -g 0.5 -r $rate -O float -C 0 -o synth.dynamic-sample-loading=1 "${@:3}" \
        -F "$2" "$soundfont" "$work/score.mid"
}

# loudness WAV KEY: the highest momentary (M) or the integrated (I) loudness, in LUFS.
loudness() {
    ffmpeg -nostdin -v error -i "$1" -af "apad=pad_dur=0.5,ebur128=metadata=1,ametadata=print:file=-" -f null - |
        awk -F= -v key="$2" '$1 != "lavfi.r128." key || $2 ~ /nan/ { next }
                             !seen++ || key == "I" || $2 > value { value = $2 }
                             END { print value }'
}

# fold IN OUT SAMPLES: cuts a loop, laying whatever still rings at its end over its start.
fold() {
    sox "$1" "$work/tail.wav" trim "$3s"
    sox -m -v 1 "$1" -v 1 "$work/tail.wav" "$2" trim 0 "$3s"
}

# limit IN OUT GAIN CEILING: limits the middle of three copies, so that a loop's two ends get the same treatment.
limit() {
    local length
    length=$(soxi -s "$1")
    ffmpeg -nostdin -v error -y -stream_loop 2 -i "$1" -c:a pcm_f32le -af "volume=$3dB,
        alimiter=limit=$4dB:attack=4:release=60:level=false:latency=true,
        atrim=start_sample=$length:end_sample=$((2 * length))" "$2"
}

# master IN OUT LUFS KEY CEILING: brings the loudness KEY (as for loudness) to LUFS under a limit on the peaks.
# What the limiter shaves off a loud sound is made up in a few rounds, so that the recipe's figure holds.
master() {
    local gain miss
    gain=$(calc "$3 - $(loudness "$1" "$4")")
    for _ in 1 2 3 4 5; do
        limit "$1" "$2" "$gain" "$5"
        miss=$(calc "$3 - $(loudness "$2" "$4")")
        awk "BEGIN { exit !($miss < 0.15 && $miss > -0.15) }" && break
        gain=$(calc "$gain + $miss")
    done
}

encode() {
    mkdir -p "$(dirname "$path")"
    sox "$1" -t wavpcm -b 16 - | oggenc --quiet --serial 1 --quality "$2" --output "$path.ogg" -
    echo "$path.ogg"
}

# The layers of an effect. Each leaves its sound in layer.wav; effects.recipe explains their arguments.

synth() { sox -r $rate -c 1 -n -e float -b 32 "$work/layer.wav" synth "$@"; }

phrase() {
    printf 'X:1\nM:none\nL:1/4\nQ:1/4=%d\nK:C\n%s\n%%%%MIDI beat 90 90 90 1\n%s z16\n' $((60000 / $2)) "$1" "$3" \
        >"$work/phrase.abc"
    perform "$work/phrase.abc" "$work/phrase.wav" -R 0
    sox "$work/phrase.wav" "$work/layer.wav" remix - norm -1 silence 1 1s -45d
}

layer_play() { phrase "%%MIDI program ${instruments[$1]}" "$2" "${*:3}"; }
layer_ring() { phrase "%%MIDI program ${instruments[$1]}"$'\n%%MIDI control 64 127' "$2" "${*:3}"; }
layer_drum() { phrase "%%MIDI channel 10" 500 "${drums[$1]}"; }
layer_tone() { synth "$1" sine "$2/$3" fade l 0 "$1" "$1" fade h 0.003; }
layer_rise() { synth "$1" triangle "$2/$3" lowpass 2000 tremolo 13 50 fade t "$(calc "$1 - 0.06")" "$1" 0.05; }
layer_hum() { synth "$1" sine "$2" tremolo "$3" 60; }
layer_puff() { synth "$1" pinknoise highpass "$2" lowpass "$3" lowpass "$3" fade l 0 "$1" "$1" fade h 0.003; }

layer_grit() {
    synth "$1" pinknoise synth square amod 43 0 0 30 synth square amod 27 0 0 60 \
        highpass "$2" lowpass "$3" lowpass "$3" fade t 0.002 "$1" "$(calc "$1 - 0.003")"
}

# Low noise multiplied by a gliding sine is a band of noise that follows the glide.
layer_swish() {
    synth "$1" whitenoise gain -6 lowpass $((($2 + $3) / 6)) synth "$1" sine fmod "$2/$3" lowpass 6000 \
        fade q "$(calc "$1 * 0.3")" "$1" 0 fade h 0 "$1" "$(calc "$1 * 0.7")"
}

# mix_layers ROOM: mixes the layers that were read into wet.wav.
mix_layers() {
    local layer kind at gain arguments inputs=()
    for layer in "${layers[@]}"; do
        read -r kind at gain arguments <<<"$layer"
        # shellcheck disable=SC2086 # each word is an argument
        "layer_$kind" $arguments
        inputs+=(-v 0.2 "$work/layer${#inputs[@]}.wav")
        sox "$work/layer.wav" "${inputs[-1]}" norm "$gain" pad "$at"
    done
    sox -m "${inputs[@]}" "$work/wet.wav" pad 0 $tail_seconds highpass 50 lowpass 9000 reverb "$1" 70 60 0 0 -6
}

make_effect() {
    local seconds=$1 target=$2 room=$3 ending=${4:-once}
    mix_layers "$room"
    if [[ $ending == loop ]]; then
        fold "$work/wet.wav" "$work/cut.wav" "$(samples "$seconds")"
    else
        sox "$work/wet.wav" "$work/cut.wav" fade h 0.002 "$seconds" "$(calc "$seconds / 2")"
    fi
    master "$work/cut.wav" "$work/done.wav" "$target" M $effect_ceiling
    encode "$work/done.wav" 5
}

make_track() {
    local beats=$1 target=$2 ending=$3 seconds
    seconds=$(calc "$beats * 60 / $(sed -n 's|^Q:1/4=||p' "$path.abc")")
    # The synthesiser stops with the score, so every voice gets a rest for its last notes to ring in.
    { cat "$path.abc" && sed -n 's/^V:[0-9]*/&\nZ4 |/p' "$path.abc"; } >"$work/track.abc"
    perform "$work/track.abc" "$work/played.wav" \
        -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7
    sox "$work/played.wav" "$work/wet.wav" highpass 40 treble -2 7000 pad 0 $tail_seconds
    if [[ $ending == loop ]]; then
        fold "$work/wet.wav" "$work/cut.wav" "$(samples "$seconds")"
    else
        sox "$work/wet.wav" "$work/cut.wav" fade h 0 "$(calc "$seconds + 1.5")" 2
    fi
    master "$work/cut.wav" "$work/done.wav" "$target" I $track_ceiling
    encode "$work/done.wav" 4
}

# follow RECIPE MAKER: an entry is a line "PATH SETTING..." and the indented layers below it.
follow() {
    local entries entry fields layers path
    mapfile -t entries < <(awk '/^ *(#|$)/ { next } { printf "%s%s", /^ / ? ";" : count++ ? "\n" : "", $0 }' "$1")
    for entry in "${entries[@]}"; do
        read -ra fields <<<"${entry%%;*}"
        IFS=';' read -ra layers <<<"${entry#*;}"
        path=${fields[0]}
        # shellcheck disable=SC2053 # matched as a pattern
        if [[ $path == $pattern ]]; then "$2" "${fields[@]:1}"; fi
    done
}

for tool in abc2midi fluidsynth sox oggenc ffmpeg; do
    type -P $tool >/dev/null || fail "$tool is missing; the packages are listed at the top of this script"
done
[[ -r $soundfont ]] || fail "no sound font at $soundfont; install fluid-soundfont-gm or set SOUNDFONT"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$0")/../assets/sound"
follow effects.recipe make_effect
follow tracks.recipe make_track
