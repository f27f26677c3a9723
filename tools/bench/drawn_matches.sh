#!/usr/bin/env bash
# Drawn matches in a row, each on the next of eight arenas, in a real window: the growth figure of
# docs/performance.md. After each match it prints the match's number, the process's peak so far (VmHWM) and its
# resident set at the match's end, in MiB; at the end, the peak after 5, 8 (every arena once), 20, 40 and the
# last match.
#   tools/bench/drawn_matches.sh [BUILD_DIR] [MATCHES] [SECONDS_EACH]
# Needs a display of 1280 x 720 in DISPLAY (Xvfb, as in the doc); extra environment (SDL_AUDIODRIVER=dummy for
# sound) passes through to the game.
set -euo pipefail
build=${1:-build}
matches=${2:-100}
seconds=${3:-2}
[ -n "${DISPLAY:-}" ] || { echo "no display: start Xvfb and set DISPLAY" >&2; exit 1; }

arenas=("51 5 3" "52 5 14" "125 6 8" "126 6 8" "127 6 8" "132 4 12" "135 10 8" "137 4 12")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < matches; i++)); do
    read -r arena p1 p2 <<<"${arenas[i % ${#arenas[@]}]}"
    printf 'match arena=%s mode=Football p1=%s p2=%s cpu=both\nwait %s\nget window.size\n' \
        "$arena" "$p1" "$p2" "$seconds"
done >"$work/matches.drive"
echo "wait 1" >>"$work/matches.drive"  # still running while the last match's figures are read
mkdir "$work/data"

mib() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$2/status" 2>/dev/null; }

# Line by line, so that each match's figures are read while it still runs.
coproc game { exec stdbuf -oL "$build/kelto-drive" --window --size 1280x720 --seed 7 --data "$work/data" "$work/matches.drive" 2>&1; }
pid=$game_PID
n=0
declare -A at
while IFS= read -r line <&"${game[0]}"; do
    [[ $line == window.size* ]] || { echo "$line"; continue; }
    n=$((n + 1))
    peak=$(mib VmHWM "$pid")
    echo "match $n: peak $peak MiB, resident $(mib VmRSS "$pid") MiB"
    at[$n]=$peak
done
wait "$pid"
summary="peak after"
for k in 5 8 20 40 "$n"; do
    [ -n "${at[$k]:-}" ] && [[ $summary != *" $k: "* ]] && summary+=" $k: ${at[$k]} MiB,"
done
echo "${summary%,}"
