#!/bin/sh
# Regenerates the tiny synthesized audio fixtures of the audio tests (a half-second 440 Hz tone).
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/tests/engine/audio/data"
mkdir -p "$out"
tmp="$(mktemp --suffix=.wav)"
trap 'rm -f "$tmp"' EXIT
sox -n -r 44100 -c 1 -b 16 "$tmp" synth 0.5 sine 440 vol 0.5
lame --quiet -b 32 -m m "$tmp" "$out/tone-440.mp3"
