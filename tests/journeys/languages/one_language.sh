#!/bin/sh
# One language's runs on one data folder: handed the driver and the language's name.
. "$(dirname "$0")/../one_data_folder.sh"
run "to_$2.drive"
run tournament.drive --size 1024x768 --offline
run second_start.drive --size 1024x768 --offline
