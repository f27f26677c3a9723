#!/bin/bash
# A data folder that refuses every write, as a read-only disk does: the game plays on from what it read, claims no
# save it did not make, and the files it found are there byte for byte afterwards. chmod stops no one running as
# root, so the folder is shown to the game through a read-only mount; without the right to mount, the test is
# skipped (exit 77).
. "$(dirname "$0")/../one_data_folder.sh"
view="$(mktemp -d)"
cleanup() {
    umount "$view" 2>/dev/null || true
    rm -rf "$data" "$view"
}
trap cleanup EXIT
run first_run.drive >/dev/null

if ! { mount --bind "$data" "$view" && mount -o remount,ro,bind "$view"; } 2>/dev/null; then
    echo "no right to mount a read-only view of the data folder: skipped"
    exit 77
fi
if touch "$view/probe" 2>/dev/null; then
    echo "the read-only view takes writes: skipped"
    exit 77
fi
before="$(cd "$data" && sha256sum -- *)"
# The debug build names every save it makes, so a save claimed but not made would show.
log="$("$drive" --seed 4 --debug --data "$view" "$here/unwritable_run.drive" 2>&1)"
if grep -q "Data saved at" <<<"$log"; then
    echo "a save was claimed on a folder that takes no writes:"
    grep "Data saved at" <<<"$log"
    exit 1
fi
grep -q "Save error: Read-only file system" <<<"$log" || { echo "the failed save was not reported"; exit 1; }
after="$(cd "$data" && sha256sum -- *)"
if [[ "$before" != "$after" ]]; then
    diff <(echo "$before") <(echo "$after")
    exit 1
fi
umount "$view"
run later_run.drive >/dev/null
