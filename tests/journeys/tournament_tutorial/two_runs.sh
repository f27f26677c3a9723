#!/bin/sh
# Two runs on one data folder: the tournament screen's tutorial on the first visit, and never again after.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --data "$data" "$here/first_visit.drive"
"$drive" --data "$data" "$here/second_visit.drive"
