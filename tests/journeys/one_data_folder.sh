# Sourced by the journeys that play several runs on one data folder, handed the driver as their first argument.
# Sets $drive, $here (the journey's own folder) and $data (a new data folder, removed at the end), and gives
#   run SCRIPT [DRIVER OPTIONS...]    which plays SCRIPT (a path, or a name in $here) on $data.
set -e
drive="$1"
here="$(dirname "$0")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The script's name is kept in a variable of its own, so that a journey's variables are left as they are.
run() {
    _run_script="$1"
    shift
    case "$_run_script" in
        - | /*) ;;
        *) _run_script="$here/$_run_script" ;;
    esac
    "$drive" "$@" --data "$data" "$_run_script"
}
