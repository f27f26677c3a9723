#!/bin/sh
# The classic menu's challenge card wears its Halloween look, orange with the hill at night, inside the Halloween
# window, and its own gold look the day after the window.
set -e
drive="$1"
here="$(dirname "$0")"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
look() {
    { cat "$here/past_the_flow.drive"; cat <<DRIVE
tap GameModes/DailyChallenge
until DailySpin(Clone)/Buttons/OK 5
wait 1
tap DailySpin(Clone)/Buttons/OK
wait 1
expect Screens/ClassicMenu/Challenge:Image.sprite $2
expect Screens/ClassicMenu/Challenge/Window/Halloween:active $3
DRIVE
    } >"$script"
    "$drive" --seed 1 --date "$1T12:00:00" "$script" >/dev/null || { echo "on $1"; exit 1; }
}
look 2026-10-28 ui/button_orange 1
look 2026-10-30 ui/button_orange 1
look 2026-10-31 ui/button_gold 0
look 2026-06-12 ui/button_gold 0
