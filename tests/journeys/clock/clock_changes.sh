#!/bin/bash
# One data folder played on three dates: a day, a year before it, ten years after it. Each run goes through the
# monkey and home again without a fault; the ticket dispenser gives nothing for a clock turned back.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$drive" --seed 11 --date 2026-06-01T12:00:00 --data "$data" "$here/first_run.drive" >/dev/null
"$drive" --seed 12 --date 2025-06-01T12:00:00 --data "$data" "$here/clock_back.drive" >/dev/null
"$drive" --seed 13 --date 2036-06-01T12:00:00 --data "$data" "$here/clock_forward.drive" >/dev/null
