#!/usr/bin/env bash
# The showcase in a real window under a virtual display, answering a real key and a real click.
set -euo pipefail
drive=$1 content=$2
source "$(dirname "$0")/../../support/virtual_display.bash"
start_virtual_display 1280x720

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# The game tells when it is ready for each input by saving a picture; the inputs wait for it, so a slow machine
# cannot send them early.
cat >"$work/script" <<DRIVE
expect Banner:scale.x 0
shot $work/ready-for-key.png
until Banner:scale.x 1 10
call Banner:Animator.PlayState Hidden
until Banner:scale.x 0 5
shot $work/ready-for-click.png
until Banner:scale.x 1 10
DRIVE

waitfor() {
    for _ in $(seq 300); do [ -e "$1" ] && return 0; sleep 0.1; done
    echo "the game never got to $(basename "$1")"
    return 1
}

"$drive" --window --size 1280x720 --content "$content" --scene Showcase "$work/script" &
game=$!
window=""
for _ in $(seq 100); do window=$(xdotool search --name '^Kelto$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break; sleep 0.1; done
[ -n "$window" ] || { echo "no window showed"; kill $game; exit 1; }
waitfor "$work/ready-for-key.png" || { kill $game; exit 1; }
xdotool windowfocus --sync "$window" key --window "$window" space
waitfor "$work/ready-for-click.png" || { kill $game; exit 1; }
# The PLAY button: the canvas's bottom middle, 27 of its 255 units up.
xdotool mousemove --window "$window" 640 644 click 1
wait $game
