#!/usr/bin/env bash
# The game in a real window under a virtual display, resized and robbed of the focus in the menus, during a screen
# transition, under a dialog and in a match: the layout follows every new size, a match stands still while the
# window is away and comes back paused, and the game goes on to the hub afterwards.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../../support/virtual_display.bash"
start_virtual_display 1600x1000

work=$(mktemp -d)
other=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$other" ] && kill "$other" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The game saves a picture whenever it is ready for the next thing done to its window, and then waits for the
# window to show that it happened, so a slow machine cannot take the steps out of order.
cat >"$work/script" <<DRIVE
until Missions 30
set profile.gamePhase EverythingOpen
set profile.FirstTimeFlowDone true
wait 1
get window.size
look
shot $work/1-menu.png
until window.size 960x640 15
wait 0.5
get window.size
look
shot $work/menu-960.png
tap Bar/Casino
shot $work/2-transition.png
until window.size 1280x720 15
until Screens/Casino/Machine/SlotMachine/Spin 5
wait 1
tap Odds
until Probabilities(Clone)/Frame/Buttons/OK 3
shot $work/3-dialog.png
until window.paused true 15
shot $work/4-dialog-away.png
until window.paused false 15
tap Probabilities(Clone)/Frame/Buttons/OK
wait 1
tap Bar/Play
until Missions 5
match arena=51 mode=Football p1=5 p2=3 cpu=both
wait 2
shot $work/5-match.png
until window.paused true 15
get Car1/Body:position.x
wait 1
get Car1/Body:position.x
shot $work/6-match-away.png
until window.size 1024x768 15
until window.paused false 15
wait 0.5
get window.size
look
shot $work/match-1024.png
home
DRIVE

waitfor() {
    for _ in $(seq 300); do [ -e "$1" ] && return 0; sleep 0.1; done
    echo "the game never got to $(basename "$1")"
    return 1
}
# Giving the focus back: a window manager would raise the window too.
back() {
    xdotool windowactivate "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window"
}

# A second window that takes the focus, as another program would.
xmessage -geometry 200x100+1300+800 "another program" &
other=$!
"$drive" --window --size 1280x720 "$work/script" >"$work/out.txt" 2>"$work/err.txt" &
game=$!
find_window() {
    for _ in $(seq 100); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}
window=$(find_window '^Kelto$') || { echo "no window showed"; exit 1; }
program=$(find_window '^xmessage$') || { echo "the other program's window never showed"; exit 1; }

waitfor "$work/1-menu.png"
back
xdotool windowsize --sync "$window" 960 640
waitfor "$work/2-transition.png"
xdotool windowsize --sync "$window" 1280 720
waitfor "$work/3-dialog.png"
xdotool windowfocus --sync "$program"
waitfor "$work/4-dialog-away.png"
back
waitfor "$work/5-match.png"
xdotool windowfocus --sync "$program"
waitfor "$work/6-match-away.png"
xdotool windowsize --sync "$window" 1024 768
back
if ! wait "$game"; then
    game=""
    grep '^kelto-drive:' "$work/err.txt" || tail -5 "$work/err.txt"
    exit 1
fi
game=""

# Each look comes after the size it was taken at; every button and text lies inside that window, and the hub's
# buttons moved with the first resize.
awk '
    /^window.size = / { split($3, size, "x"); width = size[1]; height = size[2]; ++looks; next }
    /^(button|text) / {
        n = split($0, f, "[][ ]+")
        x = f[n - 4]; y = f[n - 3]; w = f[n - 2]; h = f[n - 1]
        if (x < 0 || y < 0 || x + w > width + 1 || y + h > height + 1) { print "outside " width "x" height ": " $0; bad = 1 }
        if ($2 == "Canvas/NavigationBar/Bar/Play") play[looks] = x " " y " " w " " h
    }
    END {
        if (looks != 3) { print "expected three looks, got " looks; bad = 1 }
        if (play[1] == "" || play[1] == play[2]) { print "the Play button did not follow the new size: " play[1] " / " play[2]; bad = 1 }
        exit bad
    }' "$work/out.txt"
grep -q 'GameUI/PauseMenu/Frame/Resume' "$work/out.txt" || { echo "the match did not come back paused"; exit 1; }
positions=$(grep '^Car1/Body:position.x = ' "$work/out.txt" | cut -d' ' -f3 | sort -u | wc -l)
[ "$positions" = 1 ] || { echo "the match went on while the window was away:"; grep '^Car1' "$work/out.txt"; exit 1; }
python3 - "$work/menu-960.png" 960 640 "$work/match-1024.png" 1024 768 <<'PY'
import struct, sys
args = sys.argv[1:]
for i in range(0, len(args), 3):
    with open(args[i], 'rb') as f:
        width, height = struct.unpack('>II', f.read(24)[16:24])
    if (width, height) != (int(args[i + 1]), int(args[i + 2])):
        sys.exit(f'{args[i]} is {width}x{height}')
PY
