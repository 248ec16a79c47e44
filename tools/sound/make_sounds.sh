#!/usr/bin/env bash
# Synthesises the game's seven sounds with sox and writes them to assets/sound/ as mono
# Ogg Vorbis. An authoring tool: the build does not run it; the .ogg files it makes are
# committed. Needs sox with Ogg Vorbis support (Debian: sox libsox-fmt-all).
#
#   tools/sound/make_sounds.sh [output folder]
#
# The output is the same every run (no random sources), so regenerating only changes
# the files when this script changes.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../../assets/sound}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Repeatable mode: fixed seeds for pluck noise and dither, fixed stream headers.
sox() { command sox -R "$@"; }

rate=44100
quality=3  # Vorbis quality: small files, clean enough for a phone speaker

# Notes are semitones from A4 (440 Hz), sox's "%n" form: C4 is %-9, C5 is %3.
tone() {  # tone FILE SECONDS WAVE NOTE [effects...]
    local file="$1" seconds="$2" wave="$3" note="$4"
    shift 4
    sox -n -r "$rate" -c 1 "$file" synth "$seconds" "$wave" "%$note" "$@"
}

encode() {  # encode IN NAME: normalise a little below full scale and write NAME.ogg
    sox "$1" -C "$quality" "$out/$2.ogg" gain -n -1
}

# --- Sound/BGM: a calm 32 s loop ------------------------------------------------------
# C - G - Am - F, two seconds a chord, four times round, at 120 beats a minute: a soft
# sine pad, a plucked eighth-note arpeggio and a round bass. The progression is rendered
# twice and the second pass kept, so the reverb tail of the end runs into the start
# and the loop has no seam.
chords=("-9 -5 -2" "-2 2 5" "0 3 7" "-4 0 3")  # C, G, Am, F (root, third, fifth)
bgm_parts=()
bar=0
for pass in 1 2; do
    for round in 1 2 3 4; do
        for chord in "${chords[@]}"; do
            read -r root third fifth <<<"$chord"
            pad="$work/pad_$bar.wav"
            sox -r "$rate" -c 3 -n -c 1 "$pad" synth 2 sine "%$((root - 12))" sine "%$((third - 12))" \
                sine "%$((fifth - 12))" remix - fade q 0.08 2 0.08 gain -14
            notes=()
            i=0
            for n in "$root" "$third" "$fifth" "$((root + 12))" "$fifth" "$third" \
                     "$((third + 12))" "$fifth"; do
                note="$work/arp_${bar}_$i.wav"
                tone "$note" 0.25 pluck "$n" lowpass 2500 fade q 0.005 0.25 0.06 gain -10
                notes+=("$note")
                i=$((i + 1))
            done
            arp="$work/arp_$bar.wav"
            sox "${notes[@]}" "$arp"
            bass="$work/bass_$bar.wav"
            tone "$work/bass_a_$bar.wav" 1 triangle "$((root - 24))" fade q 0.02 1 0.3 gain -12
            sox "$work/bass_a_$bar.wav" "$work/bass_a_$bar.wav" "$bass"
            part="$work/bar_$bar.wav"
            sox -m "$pad" "$arp" "$bass" "$part"
            bgm_parts+=("$part")
            bar=$((bar + 1))
        done
    done
done
sox "${bgm_parts[@]}" "$work/bgm_twice.wav" reverb 40 50 70 lowpass 5000
sox "$work/bgm_twice.wav" "$work/bgm.wav" trim 32 32
encode "$work/bgm.wav" BGM

# --- Sound/click: a short soft tick -----------------------------------------------------
sox -r "$rate" -c 2 -n -c 1 "$work/click.wav" synth 0.045 sine 1400 sine 2100 remix - \
    fade q 0.002 0.045 0.035
encode "$work/click.wav" click

# --- Sound/pick_element: a quick rising blip ----------------------------------------------
sox -n -r "$rate" -c 1 "$work/pick.wav" synth 0.12 sine 520-940 fade q 0.005 0.12 0.07 gain -3
encode "$work/pick.wav" pick_element

# --- Sound/combine: a bright three-note chime ---------------------------------------------
for step in "0 15 0" "1 19 0.07" "2 22 0.14"; do  # C6, E6, G6, each a little later
    read -r idx note delay <<<"$step"
    tone "$work/chime_$idx.wav" 0.5 pluck "$note" fade q 0.003 0.5 0.3 pad "$delay"
done
sox -m "$work/chime_0.wav" "$work/chime_1.wav" "$work/chime_2.wav" "$work/combine.wav" \
    gain -3 reverb 30 50 60 lowpass 7000
encode "$work/combine.wav" combine

# --- Sound/new_element: a brighter cue for a first find ----------------------------------
# Four quick plucks climbing E6 G6 C7 E7, a shimmer of C8 and E8 over them; brighter and
# higher than the combine chime, so a new discovery never sounds like a repeat.
for step in "0 19 0" "1 22 0.06" "2 27 0.12" "3 31 0.18"; do
    read -r idx note delay <<<"$step"
    tone "$work/find_$idx.wav" 0.6 pluck "$note" fade q 0.002 0.6 0.4 pad "$delay"
done
sox -r "$rate" -c 2 -n -c 1 "$work/find_shimmer.wav" synth 0.7 sine %39 sine %43 remix - \
    fade q 0.05 0.7 0.5 tremolo 14 60 gain -10 pad 0.22
sox -m "$work/find_0.wav" "$work/find_1.wav" "$work/find_2.wav" "$work/find_3.wav" \
    "$work/find_shimmer.wav" "$work/new_element.wav" gain -3 reverb 35 50 70 highpass 300 \
    lowpass 9000
encode "$work/new_element.wav" new_element

# --- Sound/Minigame_Win: a rising fanfare ending on a held chord -------------------------
win_notes=()
for n in 3 7 10; do  # C5 E5 G5
    tone "$work/win_$n.wav" 0.14 pluck "$n" fade q 0.003 0.14 0.04
    win_notes+=("$work/win_$n.wav")
done
sox -r "$rate" -c 3 -n -c 1 "$work/win_chord.wav" synth 0.9 pluck %15 pluck %19 pluck %22 remix - \
    fade q 0.005 0.9 0.5
sox "${win_notes[@]}" "$work/win_chord.wav" "$work/win.wav" gain -3 reverb 35 50 70 lowpass 6000
encode "$work/win.wav" Minigame_Win

# --- Sound/Minigame_Lose: a slow falling line --------------------------------------------
lose_notes=()
for n in -2 -3 -4; do  # G4 F#4 F4
    tone "$work/lose_$n.wav" 0.28 triangle "$n" fade q 0.01 0.28 0.08 gain -4
    lose_notes+=("$work/lose_$n.wav")
done
tone "$work/lose_end.wav" 0.8 triangle -5 tremolo 6 40 fade q 0.01 0.8 0.5 gain -4  # E4, wavering
sox "${lose_notes[@]}" "$work/lose_end.wav" "$work/lose.wav" reverb 30 50 60
encode "$work/lose.wav" Minigame_Lose

ls -l "$out"/*.ogg
