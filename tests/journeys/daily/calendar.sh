#!/bin/bash
# One data folder played on eight dates: five days in a row pay day 1 to day 5 of the reward calendar (the fifth a
# character or an arena), a second visit on a day pays nothing more, after a missed day the count starts again, and a
# calendar closed at once still pays its day.
. "$(dirname "$0")/../one_data_folder.sh"
script="$data/day.drive"

run first_run.drive --seed 1 --date 2026-03-01T10:00:00 >/dev/null

# A visit on a date: the calendar opens on the day's tile and pays its coins.
visit() {
    local date="$1" day="$2" tile="$3" coins="$4" before="$5" panel="$6"
    cat > "$script" <<DRIVE
until DailyReward(Clone) 20
expect DailyReward(Clone)/Frame/Days/$panel/Day$tile/DayLabel:Text.text Day $day
expect profile._moneyValue $before
until DailyReward(Clone)/Frame/TimeUntilReward 10
expect profile._moneyValue $((before + coins))
expect DailyReward(Clone)/Frame/Days/$panel/Day$tile/CheckMark:active 1
tap DailyReward(Clone)/Frame/Close
wait 1
home
DRIVE
    run "$script" --seed 2 --date "$date" >/dev/null
}

visit 2026-03-02T09:00:00 1 1 100 200 First
visit 2026-03-03T23:30:00 2 2 150 300 First
# The same day once more: no calendar.
cat > "$script" <<DRIVE
until Missions 20
wait 4
expect profile._moneyValue 450
DRIVE
run "$script" --seed 3 --date 2026-03-03T23:50:00 >/dev/null
visit 2026-03-04T00:10:00 3 3 200 450 First
visit 2026-03-05T18:00:00 4 4 250 650 First

# Day 5 gives a character or an arena and slides in days 6 to 10.
cat > "$script" <<DRIVE
until DailyReward(Clone) 20
expect DailyReward(Clone)/Frame/Days/First/Day5/RewardLabel:Text.text ?
until Win(Clone) 10
expect Win(Clone)/Content/Heading/Label:Text.text You got:
until DailyReward(Clone)/Frame/Days/NextAnimated 10
expect DailyReward(Clone)/Frame/Days/NextAnimated/Day1/DayLabel:Text.text Day 6
expect DailyReward(Clone)/Frame/Days/NextAnimated/Day1/RewardLabel:Text.text 300
until DailyReward(Clone)/Frame/Spin 10
expect profile._moneyValue 900
tap DailyReward(Clone)/Frame/Close
wait 1
home
DRIVE
run "$script" --seed 4 --date 2026-03-06T12:00:00 >/dev/null

# The 7th is missed: on the 8th the count starts again from day 1.
visit 2026-03-08T12:00:00 1 1 100 900 First

# The next day's calendar closed at once: the day is paid all the same.
cat > "$script" <<DRIVE
until DailyReward(Clone)/Frame/Close 20
tap DailyReward(Clone)/Frame/Close
wait 1
expect profile._moneyValue 1150
DRIVE
run "$script" --seed 5 --date 2026-03-09T12:00:00 >/dev/null
