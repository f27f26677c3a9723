#!/bin/sh
# A seeded match plays from its seed alone: the two matches of twice.drive, after different menu histories, end alike.
. "$(dirname "$0")/../one_data_folder.sh"
run twice.drive --seed 7 >"$data/out.txt" 2>&1 || { cat "$data/out.txt"; exit 1; }
grep '^ended=' "$data/out.txt" >"$data/results.txt"
cat "$data/results.txt"
test "$(wc -l <"$data/results.txt")" -eq 2
first="$(sed -n 1p "$data/results.txt")"
second="$(sed -n 2p "$data/results.txt")"
if [ "$first" != "$second" ]; then
    echo "the second match played otherwise: '$first' then '$second'"
    exit 1
fi
