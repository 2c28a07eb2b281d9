#!/usr/bin/env bash
# Renders a score (.abc) or an effect recipe (.sox), masters and encodes it, and measures the encoded result.
# usage: render-sound.sh BAKE SOUNDFONT SOURCE OGG REPORT SECONDS LUFS loop|once
set -euo pipefail

bake=$1 soundfont=$2 source=$3 ogg=$4 report=$5
target=("${@:6}")
raw=(--type f32 --rate 44100 --channels 2)

scratch=$(mktemp -d)
finish() {
    local status=$?
    rm -rf "$scratch"
    if ((status != 0)); then
        echo "$source: error: cannot be rendered" >&2
    fi
}
trap finish EXIT

play_score() {
    # abc2midi reports a miscounted bar and carries on, so its complaints are made fatal here.
    abc2midi "$source" -o "$scratch/score.mid" >"$scratch/log"
    if grep -E 'Error|Warning' "$scratch/log" >&2; then
        exit 1
    fi
    fluidsynth -niq -r 44100 -g 0.4 -T raw -O float -F "$scratch/take" -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 "$soundfont" "$scratch/score.mid"
}

# Each line of a recipe is a SoX effect chain that makes one layer; the layers are mixed.
mix_recipe() {
    local chain count=0 layers=()
    while read -ra chain; do
        count=$((count + 1))
        sox -R -V1 --rate 44100 --null "${raw[@]}" "$scratch/layer$count" "${chain[@]}"
        layers+=(--volume 0.2 "${raw[@]}" "$scratch/layer$count")
    done < <(grep -vE '^\s*(#|$)' "$source")
    if ((count > 1)); then
        layers=(--combine mix "${layers[@]}")
    fi
    sox -R "${layers[@]}" "${raw[@]}" "$scratch/take"
}

case $source in
*.abc) play_score ;;
*) mix_recipe ;;
esac

mkdir -p "$(dirname "$ogg")" "$(dirname "$report")"
"$bake" master "$scratch/take" "$scratch/master" "${target[@]}"
sox -R "${raw[@]}" "$scratch/master" --bits 16 "$scratch/master.wav"
oggenc --quiet --quality 5 --serial 1 --output "$scratch/sound.ogg" "$scratch/master.wav"

sox "$scratch/sound.ogg" "${raw[@]}" "$scratch/decoded"
figures=$("$bake" measure "$scratch/decoded" "${target[@]}")
printf '%-22s %s\n' "$(basename "$ogg")" "$figures" >"$report"
mv "$scratch/sound.ogg" "$ogg"
