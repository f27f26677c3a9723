#!/usr/bin/env bash
# The game installed as a Linux game is, started from its install in full screen on a 2400x1080 display that has no
# window manager: it finds its content there (else it logs an error), covers the display, shows its icon, prints
# nothing on a normal start to the hub and quit (but for a missing sound card, said once), and ends cleanly when asked
# to quit.
set -euo pipefail
kelto=$1 build=$2
work=$(mktemp -d)
source "$(dirname "$0")/../../support/virtual_display.bash"
start_virtual_display 2400x1080
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

version=$("$kelto" --version)
[[ $version =~ ^Kelto\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version answers '$version'"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.kelto.Kelto
for file in bin/kelto share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
    share/kelto/content/scenes/Menu.yaml share/kelto/content/text/English.txt share/kelto/baked/icons/64/kelto.png; do
    [ -s "$prefix/$file" ] || fail "the install has no $file"
done
ls "$prefix"/share/kelto/baked/art/*.json >/dev/null || fail "the install has no baked art"
[ ! -e "$prefix/share/kelto/content/art" ] || fail "the install carries the art's sources"
[ ! -e "$prefix/share/kelto/content/debug" ] || fail "a release install carries the developers' content"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the launcher names another icon"
grep -q "<release version=\"${version#Kelto }\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names another version"

# Started from elsewhere, so that nothing beside the working folder can be what it finds.
cd "$work"
"$prefix/bin/kelto" --fullscreen --data "$work/data" 2>"$work/log" &
game=$!
window=""
for _ in $(seq 100); do window=$(xdotool search --name '^Kelto$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break; sleep 0.1; done
[ -n "$window" ] || { kill $game 2>/dev/null || true; fail "no window showed: $(cat "$work/log")"; }
sleep 5  # the boot scene and the hub's first seconds
geometry=$(xdotool getwindowgeometry "$window")
icon=$(xprop -id "$window" _NET_WM_ICON)
icon=${icon:0:200}
kill -0 $game 2>/dev/null || fail "the game ended before it was asked to: $(cat "$work/log")"
kill -TERM $game
status=0
wait $game || status=$?
[ $status -eq 0 ] || fail "the game did not end cleanly when asked to quit (status $status): $(cat "$work/log")"
grep -q 'Position: 0,0' <<<"$geometry" && grep -q 'Geometry: 2400x1080' <<<"$geometry" ||
    fail "full screen does not cover the display: $geometry"
grep -q 'Icon (64 x 64)' <<<"$icon" || fail "the window shows no icon: $icon"
# A machine without a sound card is told so in one line of the game's own; nothing else may print.
printed=$(grep -v '^warning: No sound device: the game plays in silence$' "$work/log" || true)
[ -z "$printed" ] || fail "a normal start and quit printed: $printed"
