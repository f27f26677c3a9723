#!/bin/sh
# A challenge's rewards outlast a restart made before their popup was confirmed: they were granted at the run's end.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --seed 5 --date 2026-06-12T12:00:00 --data "$data" "$here/kept_first.drive" >/dev/null
"$drive" --seed 6 --date 2026-06-12T18:00:00 --data "$data" "$here/kept_second.drive" >/dev/null
