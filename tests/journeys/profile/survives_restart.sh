#!/bin/sh
# Plays two runs on one data folder: the second must find what the first left.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --data "$data" "$here/first_run.drive"
test -f "$data/gamedatau"
"$drive" --data "$data" "$here/second_run.drive"
