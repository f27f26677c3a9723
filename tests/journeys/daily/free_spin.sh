#!/bin/bash
# The daily free spin over two days on one data folder: offered on the classic menu, free once, not offered again the
# same day, and offered again the next day.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --seed 1 --date 2026-03-01T10:00:00 --data "$data" "$here/spin_first.drive" >/dev/null
"$drive" --seed 2 --date 2026-03-02T09:00:00 --data "$data" "$here/spin_next.drive" >/dev/null
