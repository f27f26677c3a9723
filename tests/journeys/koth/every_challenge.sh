#!/bin/sh
# Every challenge of king of the hill on its arena, played on ten seeds with a different character each time, by the
# computer on both sides where there is an opponent and by a scripted player who goes for the items and the finish
# where the run is a drive alone: the run ends within the challenge's time (its clock, or the time that still earns
# a star), no fault is logged, and neither the ball nor a car is lost from the world for good. Then each challenge's best score is forced
# up through its one-, two- and three-star marks, and the day's best earns exactly that many stars.
set -e
drive="$1"
part="${2:-all}"  # all, or stars for the forced scores alone
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
# id, who plays player 1, the longest a run may take in seconds, and the scores that earn one, two and three stars.
# No one plays the twenty trophies of 6 here: the scripted player cannot reach the trophies on its shelves.
challenges="
0 cpu 150 1000 2500 4500
1 cpu 65 1 3 5
2 cpu 150 1 5 10
3 script 35 5 10 15
4 cpu 125 12000 6000 4000
5 cpu 150 1000 3500 5000
6 none 125 12000 3000 2000
7 script 150 2000 3000 4000
8 script 125 12000 4000 3000
9 cpu 65 1 3 5
11 script 125 12000 4000 2500
12 script 150 1500 1900 2500
13 script 125 12000 4000 2500
"
cars="1 2 3 4 5 6 8 10 12 14"
for seed in 31 32 33 34 35 36 37 38 39 40; do
    [ "$part" = all ] || break
    car=$(echo $cars | cut -d' ' -f$((seed - 30)))
    echo "$challenges" | while read -r id who limit one two three; do
        [ -n "$id" ] && [ "$who" != none ] || continue
        if [ "$who" = cpu ]; then players="cpu=both"; else players="cpu=p2 p1driver=collector"; fi
        printf 'match koth=%s p1=%s %s\nplayout %s ended kept\n' "$id" "$car" "$players" "$limit" >"$script"
        "$drive" --seed "$seed" "$script" >/dev/null || { echo "challenge $id, seed $seed, character $car"; exit 1; }
    done
done
echo "$challenges" | while read -r id who limit one two three; do
    [ -n "$id" ] || continue
    : >"$script"
    for stars in 1 2 3; do
        eval score=\$$(echo "one two three" | cut -d' ' -f$stars)
        printf 'match koth=%s p1=5 cpu=both\nplayout 1\nkoth score=%s stars=%s\n' "$id" "$score" "$stars" >>"$script"
    done
    "$drive" --seed 1 "$script" >/dev/null || { echo "challenge $id's stars"; exit 1; }
done
