#!/bin/sh
# Starts the game on a save that the platform's serializer wrote, and plays on it.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cp test-content/saves/full.sav "$data/gamedatau"
"$drive" --data "$data" "$here/platform_save.drive"
if ls "$data" | grep -q unreadable; then echo "the save was set aside as unreadable" >&2; exit 1; fi
