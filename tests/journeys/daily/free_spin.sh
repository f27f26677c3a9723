#!/bin/bash
# The daily free spin over two days on one data folder: offered on the classic menu, free once, not offered again the
# same day, and offered again the next day.
. "$(dirname "$0")/../one_data_folder.sh"
run spin_first.drive --seed 1 --date 2026-03-01T10:00:00 >/dev/null
run spin_next.drive --seed 2 --date 2026-03-02T09:00:00 >/dev/null
