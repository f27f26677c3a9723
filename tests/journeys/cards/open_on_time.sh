#!/bin/bash
# One data folder on the dates of the sports' cards: a new player's first visit to the card menu starts their
# clocks, and each card, locked a moment before its time, opens its tree once its countdown has run out.
. "$(dirname "$0")/../one_data_folder.sh"
start="2026-06-01 12:00:00"
at() { date -u -d "$start UTC $1" +%Y-%m-%dT%H:%M:%S; }

run - --seed 5 --date "$(at '+0 hours')" <<'DRIVE'
until Missions 5
wait 2
tap Flow/Buttons/Go
wait 1
tap Missions
wait 2
# Past the first-time flow from here on, as a player who went through it.
set profile.gamePhase StarterPackOffered
set profile.FirstTimeFlowDone true
DRIVE

# Each card, 20 seconds before its hour: turned to the middle, a tap does not open it; once its countdown has run
# out, a tap opens its tree. Each tap is a press held a fifth of a second, as a finger's. The ring comes back to
# the football card; each card on the way to this one is brought to the middle in turn.
turns=""
for card in AmericanFootball:24 Icehockey:48 Volleyball:72 MotorSports:92 Golf:120 Basketball:144; do
    sport="${card%:*}"
    hours="${card#*:}"
    turns="$turns
press ${sport}Button
wait 0.2
release ${sport}Button
wait 1.5"
    run - --seed 5 --date "$(at "+$hours hours -20 seconds")" <<DRIVE
until Missions 5
# The day's first visit in this run opens the reward calendar; it is closed to go on.
until DailyReward(Clone)/Frame/Close 5
tap DailyReward(Clone)/Frame/Close
wait 0.5
wait 1.5
tap Missions
wait 2${turns}
press ${sport}Button
wait 0.2
release ${sport}Button
wait 2
expect Canvas/Screens/Progression:active 0
wait 20
press ${sport}Button
wait 0.2
release ${sport}Button
until Canvas/Screens/Progression/Scroll/${sport}(Clone)/Nodes/M1 5
DRIVE
done
