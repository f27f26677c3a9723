#!/bin/sh
# Two runs on one data folder: the settings, the language and a bought and worn skin outlast the first.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --data "$data" "$here/first_run.drive"
"$drive" --data "$data" "$here/second_run.drive"
