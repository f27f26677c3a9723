#!/bin/sh
# Two runs on one data folder: the settings, the language and a bought and worn skin outlast the first.
. "$(dirname "$0")/../one_data_folder.sh"
run first_run.drive
run second_run.drive
