#!/bin/sh
# Two runs on one data folder: the second has its commercial break after a match.
. "$(dirname "$0")/../one_data_folder.sh"
run first_run.drive
run second_run.drive
