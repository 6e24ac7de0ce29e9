#!/bin/bash
# The windowed figures (bench/WindowFigures.cpp) on a virtual display: start-up to the first
# frame, memory, and the share of a core per screen. Needs Xvfb; not part of CI.
set -euo pipefail
build=${1:-build}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 0.5
DISPLAY=$display SDL_AUDIODRIVER=dummy "$build/bench/window_figures"
