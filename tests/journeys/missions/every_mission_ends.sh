#!/bin/sh
# Every mission of the trees, played by two computer opponents, ends within five minutes of play.
set -e
drive="$1"
content="$(dirname "$0")/../../../content/data/Missions"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
for file in "$content"/Mission*.yaml; do
    id=$(basename "$file" .yaml | sed 's/Mission//')
    printf 'match mission=%s cpu=both\nplayout 300 ended\n' "$id" >>"$script"
done
"$drive" --seed 7 "$script"
