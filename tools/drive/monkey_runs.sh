#!/usr/bin/env bash
# Long monkey runs over many seeds: each run boots the game, then lets the monkey loose in bursts, each followed by
# the way home to the hub. Runs alternate between online and offline and between the release and the debug tuning.
#   tools/drive/monkey_runs.sh DRIVER FIRST_SEED RUNS [BURSTS] [BURST_SECONDS] [PARALLEL]
# Prints one line a run (seed, flags, game seconds, real seconds, result) and the totals; each failing run's log is
# kept in the folder it names.
set -uo pipefail
driver=$1 first=$2 runs=$3 bursts=${4:-10} burst=${5:-240} parallel=${6:-3}
logs=$(mktemp -d -t kelto-monkey-XXXXXX)

script="$logs/run.drive"
{
    echo "until Missions 20"
    for ((i = 0; i < bursts; ++i)); do
        echo "monkey $burst"
        echo "home 120"
    done
} >"$script"

one_run() {
    local seed=$1 flags=(--verbose)
    ((seed % 2)) && flags+=(--offline)
    ((seed / 2 % 2)) && flags+=(--debug)
    local started=$SECONDS
    "$driver" --seed "$seed" "${flags[@]}" "$script" >"$logs/$seed.log" 2>&1
    local rc=$? real=$((SECONDS - started))
    local game
    game=$(grep -o 'session time: [0-9.]*' "$logs/$seed.log" | tail -1 | cut -d' ' -f3)
    local result=ok
    ((rc != 0)) && result="FAILED: $(grep -m1 '^kelto-drive:' "$logs/$seed.log" || tail -1 "$logs/$seed.log")"
    ((rc == 0)) && rm -f "$logs/$seed.log"
    local shown="${flags[*]:1}"
    echo "seed $seed ${shown:-online} game ${game:-?} s real $real s $result"
}
export -f one_run
export driver script logs

seq "$first" $((first + runs - 1)) | xargs -P "$parallel" -I{} bash -c 'one_run {}' | tee "$logs/summary.txt"
awk '{ for (i = 1; i < NF; ++i) { if ($i == "game") game += $(i + 1); if ($i == "real") real += $(i + 1) } }
     /FAILED/ { ++failed }
     END { printf "%d runs, %.0f s (%.2f h) of game time, %d s of real time in all runs, %d failed\n",
                  NR, game, game / 3600, real, failed }' "$logs/summary.txt"
echo "logs: $logs"
