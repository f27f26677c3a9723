#!/bin/sh
# Starts the game on a save that the platform's serializer wrote, plays on it, and, where Mono is installed, has the
# serializer read back the save the game wrote.
. "$(dirname "$0")/../one_data_folder.sh"
cp test-content/saves/full.sav "$data/gamedatau"
run platform_save.drive
if ls "$data" | grep -q unreadable; then echo "the save was set aside as unreadable" >&2; exit 1; fi
command -v mcs >/dev/null && command -v mono >/dev/null || exit 0
mcs -nologo -out:"$data/Kelto.exe" "$here"/../../../tools/savefixtures/*.cs
mono "$data/Kelto.exe" read "$data/gamedatau" > "$data/listing.txt"
head -n 1 "$data/listing.txt" | grep -q '= Serializer.PlayerDataObject$'
grep -q '^statistics.footballGamesStarted = ' "$data/listing.txt"
