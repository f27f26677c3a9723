#!/bin/sh
# Two runs on one data folder: the tournament screen's tutorial on the first visit, and never again after.
. "$(dirname "$0")/../one_data_folder.sh"
run first_visit.drive
run second_visit.drive
