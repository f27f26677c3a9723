#!/bin/bash
# One data folder played on three dates: a day, a year before it, ten years after it. Each run goes through the
# monkey and home again without a fault; the ticket dispenser gives nothing for a clock turned back.
. "$(dirname "$0")/../one_data_folder.sh"
run first_run.drive --seed 11 --date 2026-06-01T12:00:00 >/dev/null
run clock_back.drive --seed 12 --date 2025-06-01T12:00:00 >/dev/null
run clock_forward.drive --seed 13 --date 2036-06-01T12:00:00 >/dev/null
