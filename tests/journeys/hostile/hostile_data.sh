#!/bin/bash
# A data folder that takes no more bytes, then a damaged settings file: the game plays on, and the save it had is
# there and readable afterwards.
. "$(dirname "$0")/../one_data_folder.sh"
run first_run.drive >/dev/null

# Full: no file may grow. Writing past the limit fails with an error instead of ending the program.
trap '' XFSZ
(ulimit -f 0 && exec "$drive" --seed 4 --data "$data" "$here/unwritable_run.drive") >/dev/null
trap - XFSZ
run later_run.drive >/dev/null

printf 'MusicEnabled = \001\377 not a setting\n{{{' >"$data/settings.txt"
run damaged_run.drive >/dev/null
test -f "$data/settings.txt.damaged"
