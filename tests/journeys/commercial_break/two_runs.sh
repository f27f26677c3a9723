#!/bin/sh
# Two runs on one data folder: the second has its commercial break after a match.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --data "$data" "$here/first_run.drive"
"$drive" --data "$data" "$here/second_run.drive"
