#!/bin/sh
# Keeps the statistics as a picture: one PNG among the player's pictures, 612 pixels wide, a header, nine rows of
# two statistics and a footer high.
set -e
drive="$1"
here="$(dirname "$0")"
pictures="$(mktemp -d)"
trap 'rm -rf "$pictures"' EXIT
XDG_PICTURES_DIR="$pictures" "$drive" --size 1280x720 "$here/snapshot.drive"
count="$(ls "$pictures" | wc -l)"
test "$count" = 1 || { echo "$count pictures were kept, not 1" >&2; exit 1; }
kept="$(ls "$pictures"/ScreenShot-*.png)"
size="$(ffprobe -v error -show_entries stream=width,height -of csv=p=0 "$kept")"
test "$size" = "612,478" || { echo "the picture is $size, not 612,478" >&2; exit 1; }
