#!/bin/sh
# With the mascot's bubble up over the hub's top, the day's challenge is two taps away on each screen shape: the
# daily-challenge button, then the challenge's card, which opens its popup. The day's free spin, which the classic
# menu offers first on a day's first visit, was taken in a run earlier that day, and the reward calendar that opens
# over the hub is closed before.
set -e
drive="$1"
here="$(dirname "$0")"
spin="$(mktemp)"
taps="$(mktemp)"
data="$(mktemp -d)"
trap 'rm -rf "$spin" "$taps" "$data"' EXIT
{ cat "$here/past_the_flow.drive"; cat <<'DRIVE'
tap GameModes/DailyChallenge
until DailySpin(Clone)/Buttons/OK 5
wait 1.5
tap DailySpin(Clone)/Drones/DailySpin(Clone)/Panel/Machine/Spin
until DailySpin(Clone)/Text2 10
wait 2
tap UpgradePointsGained(Clone)/Frame/Buttons/OK
wait 1
tap DailySpin(Clone)/Buttons/OK
wait 1
DRIVE
} >"$spin"
cat >"$taps" <<'DRIVE'
until Missions 5
# The day's calendar opens over the hub on the run's first visit; its close is the way onto the hub.
until DailyReward(Clone)/Frame/Close 5
tap DailyReward(Clone)/Frame/Close
wait 0.5
until Mascot/Container/Generic/CloseButton 5
wait 1
expect Mascot/Container/Generic:active 1
tap GameModes/DailyChallenge
until Screens/ClassicMenu/Challenge 3
wait 1
tap Screens/ClassicMenu/Challenge
until KingOfTheHill(Clone)/Content/Buttons/Button2 3
DRIVE
for size in 1280x720 1024x768 2400x1080; do
    rm -rf "$data" && mkdir "$data"
    "$drive" --seed 1 --size "$size" --data "$data" --date 2026-03-01T10:00:00 "$spin" >/dev/null ||
        { echo "the spin at $size"; exit 1; }
    "$drive" --seed 2 --size "$size" --data "$data" --date 2026-03-01T16:00:00 "$taps" >/dev/null ||
        { echo "two taps at $size"; exit 1; }
done
