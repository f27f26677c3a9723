#!/bin/sh
# Each of the fourteen challenges, on a date that picks it, played from the hub by taps: the daily-challenge button,
# the challenge's card, Play. Its best is forced past the one-, two- and three-star marks in three runs (retried
# from the end panel); each ending shows its stars and a reward popup of one item, granted at the run's end. Back in
# the classic menu the card shows three stars.
set -e
drive="$1"
here="$(dirname "$0")"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
# id, a date whose weekday and week pick it, and the scores of one, two and three stars.
challenges="
0 2026-06-08 1000 2500 4500
1 2026-06-09 1 3 5
2 2026-06-10 1 5 10
3 2026-06-11 5 10 15
4 2026-06-12 12000 6000 4000
5 2026-06-13 1000 3500 5000
6 2026-06-07 12000 3000 2000
7 2026-06-01 2000 3000 4000
8 2026-06-02 12000 4000 3000
9 2026-06-03 1 3 5
10 2026-06-04 500 1000 1500
11 2026-06-05 12000 4000 2500
12 2026-06-06 1500 1900 2500
13 2026-05-31 12000 4000 2500
"
echo "$challenges" | while read -r id date one two three; do
    [ -n "$id" ] || continue
    { cat "$here/past_the_flow.drive"; cat <<DRIVE
# The mascot's word over the hub's top goes first.
tap Mascot/Container/Generic/CloseButton
wait 1
tap GameModes/DailyChallenge
until Screens/ClassicMenu/Challenge 3
wait 1
# The day's free spin comes first on the classic menu; it is left for another time.
until DailySpin(Clone)/Buttons/OK 5
wait 1
tap DailySpin(Clone)/Buttons/OK
wait 1
expect Screens/ClassicMenu/Challenge/Window/Stars/Slot1/Star:active 0
tap Screens/ClassicMenu/Challenge
until KingOfTheHill(Clone)/Content/Buttons/Button2 3
expect profile.currentKoth $id
wait 0.8
tap KingOfTheHill(Clone)/Content/Buttons/Button2
until TutorialSplash/Frame/Start 10
wait 0.5
tap TutorialSplash/Frame/Start
wait 1
DRIVE
    } >"$script"
    stars=1
    for score in $one $two $three; do
        cat >>"$script" <<DRIVE
koth score=$score stars=$stars
until KothStars/RewardPopup/Frame/OK 20
wait 1
expect GameUI/KothStars/Frame/Stars/Slot$stars/Star:active 1
expect GameUI/KothStars/RewardPopup/Frame/Item1:active 1
expect GameUI/KothStars/RewardPopup/Frame/Item2:active 0
tap KothStars/RewardPopup/Frame/OK
wait 0.5
DRIVE
        if [ $stars -lt 3 ]; then
            printf 'tap GameOverMenu/Frame/ButtonFrame/Strip/Retry\nuntil TutorialSplash/Frame/Start 10\nwait 0.5\ntap TutorialSplash/Frame/Start\nwait 1\n' >>"$script"
        fi
        stars=$((stars + 1))
    done
    cat >>"$script" <<DRIVE
expect profile.kothCoins true
expect profile.kothTickets true
expect profile.kothUpgradePoints true
tap GameOverMenu/Frame/ButtonFrame/Strip/Back
until Screens/ClassicMenu/Challenge 10
wait 1
expect Screens/ClassicMenu/Challenge/Window/Stars/Slot3/Star:active 1
DRIVE
    "$drive" --seed 4 --date "${date}T12:00:00" "$script" >/dev/null || { echo "challenge $id on $date"; exit 1; }
done
