#!/bin/sh
# Two runs on one data folder: the football tree climbed from its root to its first chest, which pays once and
# is still claimed after the restart.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --seed 9 --data "$data" "$here/first_run.drive" >/dev/null
"$drive" --seed 9 --data "$data" "$here/second_run.drive" >/dev/null
