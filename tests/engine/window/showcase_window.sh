#!/usr/bin/env bash
# The showcase in a real window under a virtual display, answering a real key and a real click.
set -euo pipefail
drive=$1 content=$2
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
unset SDL_VIDEODRIVER
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

script=$(mktemp)
cat >"$script" <<'DRIVE'
expect Banner:scale.x 0
wait 4
expect Banner:scale.x 1
call Banner:Animator.PlayState Hidden
wait 1
expect Banner:scale.x 0
wait 4
expect Banner:scale.x 1
DRIVE

"$drive" --window --size 1280x720 --content "$content" --scene Showcase "$script" &
game=$!
window=""
for _ in $(seq 100); do window=$(xdotool search --name '^Kelto$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break; sleep 0.1; done
[ -n "$window" ] || { echo "no window showed"; kill $game; exit 1; }
sleep 1.5
xdotool windowfocus --sync "$window" key --window "$window" space
sleep 4.5
# The PLAY button: the canvas's bottom middle, 27 of its 255 units up.
xdotool mousemove --window "$window" 640 644 click 1
wait $game
