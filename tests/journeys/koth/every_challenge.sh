#!/bin/sh
# Every challenge of king of the hill on its arena, played on ten seeds with a different character each time, by the
# computer, or, where the run is a hunt for trophies, by a scripted player who drives at the nearest one: the run
# ends within its bound (the challenge's clock where it has one), no fault is logged, and neither the ball nor a
# car is lost from the world for good. Then each challenge's best score is forced
# up through its one-, two- and three-star marks, and the day's best earns exactly that many stars.
set -e
drive="$1"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
# id, who plays player 1, the longest a run may take in seconds, and the scores that earn one, two and three stars.
challenges="
0 cpu 150 1000 2500 4500
1 cpu 65 1 3 5
2 cpu 150 1 5 10
3 script 35 5 10 15
4 cpu 450 12000 6000 4000
5 cpu 150 1000 3500 5000
6 script 300 12000 3000 2000
7 cpu 150 2000 3000 4000
8 cpu 125 12000 4000 3000
9 cpu 65 1 3 5
10 cpu 150 500 1000 1500
11 cpu 125 12000 4000 2500
12 cpu 150 1500 1900 2500
13 cpu 125 12000 4000 2500
"
cars="1 2 3 4 5 6 8 10 12 14"
for seed in 31 32 33 34 35 36 37 38 39 40; do
    car=$(echo $cars | cut -d' ' -f$((seed - 30)))
    echo "$challenges" | while read -r id who limit one two three; do
        [ -n "$id" ] || continue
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
