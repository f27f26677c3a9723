#!/bin/sh
# The trophy hunt's three stars (twenty trophies within 20 s) are within a skilled driver's reach: a scripted player
# who knows the lap, times its leaps and lands level takes them on each of five seeds, in a quick car and in the
# formula. The one-star mark stays a run of its own: a driver who stops collecting gets no score at all.
set -e
drive="$1"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
for car in 3 6; do
    printf 'match koth=6 p1=%s cpu=p2 p1driver=collector\nplayout 60 ended\n' "$car" >"$script"
    for seed in 1 2 3 4 5; do
        score=$("$drive" --seed "$seed" "$script" | sed -n 's/^koth: score=\([0-9-]*\).*/\1/p')
        [ -n "$score" ] && [ "$score" -ge 0 ] && [ "$score" -le 2000 ] ||
            { echo "character $car, seed $seed: $score hundredths of a second, no three stars"; exit 1; }
    done
done
# Ten seconds of driving nowhere: the run has not ended and the day has no score.
printf 'match koth=6 p1=3 cpu=p2\nplayout 10\nexpect profile.currentKothScore -1\n' >"$script"
"$drive" --seed 1 "$script" >/dev/null
