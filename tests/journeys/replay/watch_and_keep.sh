#!/bin/sh
# Watches the last match back and keeps it: the kept copy is an ordinary video of the window's shape.
set -e
drive="$1"
here="$(dirname "$0")"
videos="$(mktemp -d)"
trap 'rm -rf "$videos"' EXIT
XDG_VIDEOS_DIR="$videos" "$drive" --size 640x360 --seed 3 "$here/watch_and_keep.drive"
kept="$(ls "$videos"/*.mp4)"
test -n "$kept"
size="$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0 "$kept")"
test "$size" = "640,360" || { echo "the kept video is $size, not 640,360" >&2; exit 1; }
frames="$(ffprobe -v error -select_streams v:0 -count_frames -show_entries stream=nb_read_frames -of csv=p=0 "$kept")"
seconds="$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$kept")"
# Thirty frames a second: the length is what was filmed.
awk -v f="$frames" -v s="$seconds" 'BEGIN { exit !(f > 90 && s * 30 > f - 2 && s * 30 < f + 2) }' ||
    { echo "the kept video has $frames frames in $seconds s" >&2; exit 1; }
