#!/bin/sh
# Two runs on one data folder: the football tree climbed from its root to its first chest, which pays once and
# is still claimed after the restart.
. "$(dirname "$0")/../one_data_folder.sh"
run first_run.drive --seed 9 >/dev/null
run second_run.drive --seed 9 >/dev/null
