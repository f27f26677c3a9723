#!/bin/sh
# On a screen wider than the game's widest layout the track's view keeps that layout's height: the road's lower
# edge shows on the sprint and the minefield, and through the far jump's flight, thrown higher than a computer
# jumps, the landing strip stays at the view's foot and the car within its top.
set -e
drive="$1"
script="$(mktemp)"
out="$(mktemp)"
trap 'rm -f "$script" "$out"' EXIT
# The road's kerb ends 109 units under the world's middle on the three tracks.
kerb=-109
sample() {
    for i in $(seq 1 "$1"); do
        printf 'wait 0.25\nget "Main Camera:position.y"\nget "Main Camera:Camera.orthographicSize"\n'
        printf 'get Car1:position.y\nget Car1/Body:position.y\n'
    done
}
# Every sample: the view's foot under the kerb, and its top over the car's middle by more than half a car.
check() {
    paste - - - - <"$out" | awk -v kerb=$kerb -v what="$1" '
        { bottom = $4 - $8; top = $4 + $8; car = $11 + $14
          if (bottom > kerb) { print what ": the view ends at " bottom ", above the kerb"; bad = 1; exit }
          if (top < car + 20) { print what ": the car at " car " reaches the view top " top; bad = 1; exit } }
        END { exit bad }'
}
for id in 8 13; do
    { printf 'match koth=%s p1=5 cpu=both\nwait 1\n' "$id"; sample 8; } >"$script"
    "$drive" --seed 3 --size 2400x1080 "$script" >"$out"
    check "challenge $id"
done
# The far jump: off the lip, with most of its weight taken away, the car flies half again as high as it would.
{ printf 'match koth=12 p1=5 cpu=both\nwait 5.8\nset Car1/Body:Rigidbody2D.gravityScale 0.2\n'; sample 20; } >"$script"
"$drive" --seed 3 --size 2400x1080 "$script" >"$out"
check "the far jump"
