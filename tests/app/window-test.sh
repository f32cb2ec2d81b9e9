#!/usr/bin/env bash
# Starts the program given in a real window, resizes and clicks it, and expects it to close cleanly.
# Run it under xvfb-run.
set -euo pipefail

home=$(mktemp -d)
XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" >"$home/log" 2>&1 &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$home/log"; rm -rf "$home"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Orvane')
sleep 2
xdotool windowsize "$window" 640 480 mousemove --window "$window" 320 100 click 1
sleep 1

# SDL turns the signal into the same event as the window's close button.
kill -TERM $game
wait $game
! grep -q Unhandled "$home/log"
