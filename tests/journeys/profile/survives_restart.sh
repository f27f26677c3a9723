#!/bin/sh
# Plays two runs on one data folder: the second must find what the first left.
. "$(dirname "$0")/../one_data_folder.sh"
run first_run.drive
test -f "$data/gamedatau"
run second_run.drive
