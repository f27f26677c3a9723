#!/bin/sh
# Starts the game on a save that the platform's serializer wrote, plays on it, and, where Mono is installed, has the
# serializer read back the save the game wrote.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cp test-content/saves/full.sav "$data/gamedatau"
"$drive" --data "$data" "$here/platform_save.drive"
if ls "$data" | grep -q unreadable; then echo "the save was set aside as unreadable" >&2; exit 1; fi
command -v mcs >/dev/null && command -v mono >/dev/null || exit 0
mcs -nologo -out:"$data/Kelto.exe" "$here"/../../../tools/savefixtures/*.cs
mono "$data/Kelto.exe" read "$data/gamedatau" > "$data/listing.txt"
head -n 1 "$data/listing.txt" | grep -q '= Serializer.PlayerDataObject$'
grep -q '^statistics.footballGamesStarted = ' "$data/listing.txt"
