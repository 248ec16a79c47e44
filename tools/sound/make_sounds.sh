#!/usr/bin/env bash
# Renders the game's seven sounds from their scores in tools/sound/scores/ (ABC notation)
# and writes them to assets/sound/ as Ogg Vorbis. An authoring tool: the build does not run
# it; the .ogg files it makes are committed.
#
#   tools/sound/make_sounds.sh [output folder]
#   tools/sound/make_sounds.sh --check   # renders afresh and compares with the committed
#                                        # files byte for byte
#
# Each score becomes MIDI (abc2midi), is played by FluidSynth with the FluidR3 General
# MIDI soundfont into floating-point samples, then shaped and levelled with SoX and
# measured with FFmpeg's EBU R128 meter:
#   - the music is folded into a seamless loop (the tail that rings past the last bar is
#     laid over the first bars, as it would sound when the piece comes round again) and
#     levelled to -18 LUFS integrated;
#   - each effect is folded to mono, freed of what a phone speaker cannot play (under
#     100 Hz), cut to its length with a fade and levelled to its RMS target.
# Every file must come out with a true peak at or below -1 dBTP, or the tool stops.
#
# Needs (Debian): abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-all ffmpeg.
# The same packages give the same files, byte for byte: every stage is deterministic
# (float samples throughout, no dither, SoX in repeatable mode for a fixed stream serial).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scores="$here/scores"
committed="$here/../../assets/sound"
soundfont="${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
check=false
if [ "${1:-}" = "--check" ]; then
    check=true
    out="$work/out"
else
    out="${1:-$committed}"
fi
mkdir -p "$out"

for tool in abc2midi fluidsynth sox ffmpeg; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing" >&2; exit 1; }
done
[ -f "$soundfont" ] || { echo "make_sounds: no soundfont at $soundfont" >&2; exit 1; }

rate=44100
music_lufs=-18
peak_ceiling=-1.0  # dBTP
music_quality=2    # Vorbis quality: 2 keeps the long stereo music small
effect_quality=4

# Repeatable mode (fixed seeds and stream serial numbers) and no dither.
sox() { command sox -R -D "$@"; }

# render NAME: scores/NAME.abc as stereo float samples in $work/NAME.wav
render() {
    abc2midi "$scores/$1.abc" -o "$work/$1.mid" >/dev/null
    fluidsynth -n -i -q -F "$work/$1.raw.wav" -r "$rate" -O float -T wav -g 0.5 \
        -o synth.chorus.active=0 "$soundfont" "$work/$1.mid" >/dev/null
    # Rewritten by SoX so the file holds only the samples (FluidSynth's writer stamps
    # its header, in a form SoX warns about and reads well).
    sox -V1 "$work/$1.raw.wav" -e floating-point -b 32 "$work/$1.wav"
}

# ebur128 FILE KEY: a figure of FFmpeg's loudness summary (I: LUFS, Peak: dBTP)
ebur128() {
    ffmpeg -nostats -hide_banner -i "$1" -af ebur128=peak=true -f null - 2>&1 |
        sed -n '/Summary:/,$p' | awk -v key="$2" '$1 == key { print $2 }' | tail -n 1
}

rms_db() {  # the RMS level of a mono file, in dB of full scale
    sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'
}

check_peak() {  # check_peak FILE: stop if its true peak is above the ceiling
    local peak
    peak="$(ebur128 "$1" Peak:)"
    if awk -v p="$peak" -v c="$peak_ceiling" 'BEGIN { exit !(p > c) }'; then
        echo "make_sounds: $(basename "$1") peaks at $peak dBTP, above $peak_ceiling" >&2
        exit 1
    fi
}

# --- Sound/BGM: the music, 48 bars at 80 beats a minute, looping -------------------------
bars=48
loop_seconds=$(awk -v b="$bars" 'BEGIN { print b * 4 * 60 / 80 }')
render BGM
# Filters go before the fold: there they see the music as it runs on, not a cut.
# Nothing under 40 Hz: a phone cannot play it, and it only eats headroom.
sox "$work/BGM.wav" "$work/bgm_full.wav" highpass 40
sox "$work/bgm_full.wav" "$work/bgm_body.wav" trim 0 "$loop_seconds"
sox "$work/bgm_full.wav" "$work/bgm_tail.wav" trim "$loop_seconds"
sox -m -v 1 "$work/bgm_body.wav" -v 1 "$work/bgm_tail.wav" "$work/bgm_loop.wav"
gain=$(awk -v t="$music_lufs" -v m="$(ebur128 "$work/bgm_loop.wav" I:)" 'BEGIN { print t - m }')
sox "$work/bgm_loop.wav" -C "$music_quality" "$out/BGM.ogg" gain "$gain"
check_peak "$out/BGM.ogg"

# --- the effects ------------------------------------------------------------------------
# name            seconds  fade-out  RMS target (dB): the frequent ones a little under
# the chime, the rewards a little over it
effects=(
    "pick_element  0.12  0.08  -21"
    "click         0.08  0.05  -21"
    "combine       0.9   0.6   -19"
    "new_element   1.4   0.8   -18"
    "Minigame_Win  2.2   1.0   -18"
    "Minigame_Lose 2.0   1.0   -19"
)
for row in "${effects[@]}"; do
    read -r name seconds fade target <<<"$row"
    render "$name"
    sox "$work/$name.wav" "$work/${name}_cut.wav" remix - highpass 100 trim 0 "$seconds" \
        fade q 0.002 "$seconds" "$fade"
    gain=$(awk -v t="$target" -v m="$(rms_db "$work/${name}_cut.wav")" 'BEGIN { print t - m }')
    sox "$work/${name}_cut.wav" -C "$effect_quality" "$out/$name.ogg" gain "$gain"
    check_peak "$out/$name.ogg"
done

if ! $check; then
    ls -l "$out"/*.ogg
    exit 0
fi
status=0
for file in "$out"/*.ogg; do
    name="$(basename "$file")"
    if cmp -s "$file" "$committed/$name"; then
        echo "same: $name"
    else
        echo "differs: $name" >&2
        status=1
    fi
done
exit "$status"
