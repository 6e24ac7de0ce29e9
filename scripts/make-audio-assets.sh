#!/bin/sh
# Synthesizes the game's audio from simple tones and chords: the ten offline quiz clips
# (StreamingAssets/LocalMusic/0_1.text ... 0_10.text, MP3 bytes despite the extension) and the
# effect and background sounds under Resources/Sounds/. Every melody here is written for this
# game. Re-runnable: the same sox and lame give the same bytes (fixed random seed, no dither).
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
clips="$root/assets/StreamingAssets/LocalMusic"
sounds="$root/assets/Resources/Sounds"
mkdir -p "$clips" "$sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

rate=44100
sx() { sox -R -D -V1 "$@"; }

# Seconds of `beats` beats of `beat` seconds each.
secs() { awk -v b="$1" -v n="$2" 'BEGIN { printf "%.4f", b * n }'; }

# line OUT BEAT VOICE GAIN "NOTE:BEATS ..." - one voice, one note at a time; a note may be a
# chord ("C3+E3+G3"), R is a rest.
line() {
    out=$1 beat=$2 voice=$3 gain=$4 notes=$5
    i=0
    list=""
    for n in $notes; do
        name=${n%%:*}
        dur=$(secs "$beat" "${n##*:}")
        f="$tmp/n$i.wav"
        if [ "$name" = R ]; then
            sx -r $rate -c 1 -n -b 16 "$f" trim 0 "$dur"
        else
            tones=""
            k=0
            for t in $(echo "$name" | tr '+' ' '); do
                tones="$tones $voice $t"
                k=$((k + 1))
            done
            release=$(awk -v d="$dur" 'BEGIN { printf "%.4f", d * 0.45 }')
            # shellcheck disable=SC2086
            sx -r $rate -c $k -n -c 1 -b 16 "$f" synth "$dur" $tones \
                fade q 0.008 "$dur" "$release" vol "$gain"
        fi
        list="$list $f"
        i=$((i + 1))
    done
    # shellcheck disable=SC2086
    sx $list "$out"
    rm -f "$tmp"/n*.wav
}

# mp3 IN OUT KBPS
mp3() { lame --quiet --noreplaygain -b "$3" -m m "$1" "$2"; }

# clip N BEAT LEAD "MELODY" "CHORDS" - lead line over a chord pad and a bass line.
clip() {
    num=$1 beat=$2 lead=$3 melody=$4 chords=$5
    line "$tmp/lead.wav" "$beat" "$lead" 0.55 "$melody"
    # The chords repeat under the whole tune and are cut where it ends.
    chords="$chords $chords"
    line "$tmp/pad.wav" "$beat" triangle 0.22 "$chords"
    bass=""
    for c in $chords; do
        bass="$bass ${c%%+*}:${c##*:}"
    done
    line "$tmp/bass.wav" "$beat" sine 0.35 "$bass"
    length=$(soxi -D "$tmp/lead.wav")
    sx -m "$tmp/lead.wav" "$tmp/pad.wav" "$tmp/bass.wav" -c 1 "$tmp/mix.wav" \
        trim 0 "$length" norm -3 fade t 0.02 "$length" 0.6
    mp3 "$tmp/mix.wav" "$clips/0_$num.text" 64
}

# 1: bright major walk, I V vi IV in C.
clip 1 0.22 pluck \
    "C5:1 E5:1 G5:2 E5:1 D5:1 C5:2 D5:1 G5:1 B4:2 D5:2 R:2 A4:1 C5:1 E5:2 C5:1 E5:1 A5:2 F5:1 E5:1 D5:1 C5:1 F4:2 A4:2 C5:1 E5:1 G5:2 E5:1 D5:1 C5:2 D5:1 B4:1 G4:2 C5:4" \
    "C3+E3+G3:4 G2+B2+D3:4 A2+C3+E3:4 F2+A2+C3:4 C3+E3+G3:4 G2+B2+D3:4 F2+A2+C3:4 C3+E3+G3:4"
# 2: gentle minor waltz-like line in A minor.
clip 2 0.24 sine \
    "A4:2 C5:1 E5:1 D5:2 C5:1 B4:1 A4:2 E4:2 G4:2 B4:2 C5:1 B4:1 A4:1 G4:1 F4:2 A4:1 C5:1 F5:2 E5:1 D5:1 E5:4 A4:2 B4:1 C5:1 B4:2 G4:2 A4:4" \
    "A2+C3+E3:4 E2+G2+B2:4 G2+B2+D3:4 F2+A2+C3:4 D3+F3+A3:4 E2+G2+B2:4 F2+A2+C3:4 A2+C3+E3:4"
# 3: quick syncopated line in G.
clip 3 0.22 square \
    "G4:1 B4:1 D5:1 B4:1 C5:1 E5:1 D5:2 B4:1 G4:1 A4:1 B4:1 C5:2 R:2 E5:1 D5:1 C5:1 B4:1 A4:1 C5:1 E5:2 D5:1 C5:1 B4:1 A4:1 G4:2 R:2 B4:1 D5:1 G5:2 F#5:1 E5:1 D5:2 B4:1 A4:1 G4:4" \
    "G2+B2+D3:4 C3+E3+G3:4 A2+C3+E3:4 D3+F#3+A3:4 C3+E3+G3:4 D3+F#3+A3:4 E2+G2+B2:4 G2+B2+D3:4 G2+B2+D3:4"
# 4: slow ballad phrase in F.
clip 4 0.27 triangle \
    "F4:2 A4:2 C5:3 A4:1 Bb4:2 A4:1 G4:1 F4:4 D4:2 F4:2 A4:3 G4:1 F4:2 E4:2 F4:4 C5:2 D5:1 C5:1 A4:4" \
    "F2+A2+C3:4 Bb2+D3+F3:4 F2+A2+C3:4 D3+F3+A3:4 Bb2+D3+F3:4 C3+E3+G3:4 F2+A2+C3:4"
# 5: bouncing fifths in D.
clip 5 0.23 pluck \
    "D5:1 A4:1 D5:1 F#5:1 E5:1 A4:1 E5:1 G5:1 F#5:2 E5:1 D5:1 B4:2 A4:2 G4:1 B4:1 D5:1 G5:1 F#5:1 D5:1 A4:2 B4:1 C#5:1 D5:1 E5:1 F#5:2 E5:2 D5:1 F#5:1 A5:2 G5:1 E5:1 C#5:2 D5:4" \
    "D3+F#3+A3:4 A2+C#3+E3:4 D3+F#3+A3:4 B2+D3+F#3:4 G2+B2+D3:4 D3+F#3+A3:4 A2+C#3+E3:4 D3+F#3+A3:4 D3+F#3+A3:4"
# 6: descending sighs in E minor.
clip 6 0.26 sine \
    "B4:2 A4:1 G4:1 F#4:2 E4:2 G4:2 F#4:1 E4:1 D4:4 E4:1 G4:1 B4:2 C5:2 B4:1 A4:1 B4:4 G4:1 A4:1 B4:1 G4:1 F#4:2 D#4:2 E4:4" \
    "E2+G2+B2:4 E2+G2+B2:4 C3+E3+G3:4 D3+F#3+A3:4 E2+G2+B2:4 A2+C3+E3:4 B2+D#3+F#3:4 E2+G2+B2:4"
# 7: folk-like pentatonic tune in C.
clip 7 0.24 triangle \
    "E5:1 G5:1 A5:2 G5:1 E5:1 D5:2 C5:1 D5:1 E5:1 G5:1 E5:4 A4:1 C5:1 D5:2 E5:1 D5:1 C5:2 A4:1 C5:1 G4:2 A4:4 E5:1 D5:1 C5:1 A4:1 G4:2 A4:1 C5:1 C5:4" \
    "C3+E3+G3:4 A2+C3+E3:4 C3+E3+G3:4 C3+E3+G3:4 F2+A2+C3:4 A2+C3+E3:4 F2+A2+C3:4 C3+E3+G3:4"
# 8: driving eighths in Bb.
clip 8 0.22 square \
    "Bb4:1 Bb4:1 D5:1 F5:1 Eb5:1 D5:1 C5:2 C5:1 C5:1 Eb5:1 G5:1 F5:1 Eb5:1 D5:2 Bb4:1 D5:1 F5:1 Bb5:1 A5:1 G5:1 F5:2 Eb5:1 D5:1 C5:1 Bb4:1 C5:2 F4:2 Bb4:1 D5:1 F5:2 Eb5:1 C5:1 A4:2 Bb4:4" \
    "Bb2+D3+F3:4 C3+Eb3+G3:4 Eb3+G3+Bb3:4 F2+A2+C3:4 Bb2+D3+F3:4 Eb3+G3+Bb3:4 F2+A2+C3:4 F2+A2+C3:4 Bb2+D3+F3:4"
# 9: swaying line in A major.
clip 9 0.32 pluck \
    "C#5:2 B4:1 A4:1 E5:3 C#5:1 D5:2 C#5:1 B4:1 A4:4 F#4:1 A4:1 C#5:2 B4:1 A4:1 G#4:2 A4:1 B4:1 C#5:1 E5:1 A4:4" \
    "A2+C#3+E3:4 A2+C#3+E3:4 D3+F#3+A3:4 A2+C#3+E3:4 F#2+A2+C#3:4 E2+G#2+B2:4 A2+C#3+E3:4"
# 10: march-like line in Eb.
clip 10 0.23 triangle \
    "Eb5:1 R:1 Eb5:1 G5:1 Bb5:2 G5:2 Ab5:1 G5:1 F5:1 Eb5:1 F5:4 D5:1 R:1 D5:1 F5:1 Ab5:2 F5:2 G5:1 F5:1 Eb5:1 D5:1 Eb5:4 C5:1 Eb5:1 G5:2 F5:1 D5:1 Bb4:2 Eb5:4" \
    "Eb3+G3+Bb3:4 Ab2+C3+Eb3:4 Bb2+D3+F3:4 Bb2+D3+F3:4 Ab2+C3+Eb3:4 Eb3+G3+Bb3:4 C3+Eb3+G3:4 Bb2+D3+F3:2 Eb3+G3+Bb3:2"

# effect NAME BEAT VOICE "NOTES" - a short effect, normalised and faded out.
effect() {
    line "$tmp/fx.wav" "$2" "$3" 0.6 "$4"
    sx "$tmp/fx.wav" -c 1 "$tmp/fxn.wav" norm -3 fade t 0.003 0 0.05
    mp3 "$tmp/fxn.wav" "$sounds/$1.mp3" 64
}

effect ture 0.08 pluck "C5:1 E5:1 G5:1 C6:4"
effect false 0.16 square "E3+Bb3:2 Eb3+A3:4"
effect finish 0.12 triangle "C5:1 E5:1 G5:1 C6:2 G5:1 C6:6"
effect ReceiveGold 0.06 sine "B5:1 E6:4"
effect getDiamondReward 0.05 sine "E6:1 G6:1 B6:4"
effect red3wheelitem 0.06 square "A5:1"
effect redComing 0.10 triangle "G5:1 C6:1 E6:1 G6:5"

# A loop of eight bars: no fades, so the end meets the start.
line "$tmp/bgm_pad.wav" 0.25 triangle 0.25 \
    "C3+E3+G3:8 A2+C3+E3:8 F2+A2+C3:8 G2+B2+D3:8 C3+E3+G3:8 A2+C3+E3:8 F2+A2+C3:8 G2+B2+D3:8"
line "$tmp/bgm_arp.wav" 0.25 pluck 0.3 \
    "C5:1 E5:1 G5:1 E5:1 C5:1 E5:1 G5:1 E5:1 A4:1 C5:1 E5:1 C5:1 A4:1 C5:1 E5:1 C5:1 F4:1 A4:1 C5:1 A4:1 F4:1 A4:1 C5:1 A4:1 G4:1 B4:1 D5:1 B4:1 G4:1 B4:1 D5:1 B4:1 C5:1 G5:1 E5:1 G5:1 C5:1 G5:1 E5:1 G5:1 A4:1 E5:1 C5:1 E5:1 A4:1 E5:1 C5:1 E5:1 F4:1 C5:1 A4:1 C5:1 F4:1 C5:1 A4:1 C5:1 G4:1 D5:1 B4:1 D5:1 G4:1 D5:1 B4:1 D5:1"
sx -m "$tmp/bgm_pad.wav" "$tmp/bgm_arp.wav" -c 1 "$tmp/bgm.wav" norm -6
mp3 "$tmp/bgm.wav" "$sounds/BGM_Game.mp3" 64
