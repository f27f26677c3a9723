#!/bin/sh
# A challenge's rewards outlast a restart made before their popup was confirmed: they were granted at the run's end.
. "$(dirname "$0")/../one_data_folder.sh"
run kept_first.drive --seed 5 --date 2026-06-12T12:00:00 >/dev/null
run kept_second.drive --seed 6 --date 2026-06-12T18:00:00 >/dev/null
