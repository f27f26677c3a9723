# A virtual display for the tests that need a real window. Sourced, not run; the caller has `set -euo pipefail`.
#   start_virtual_display 1280x720    starts one, exports DISPLAY, and sets `xvfb` to its process id
# The server picks a free display number itself and tells it once it takes connections, so tests running at once
# never share a display, and a loaded machine's slow start is waited for instead of raced.
start_virtual_display() {
    local size=$1 ready number
    ready=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 600); do
        number=$(head -n 1 "$ready" 2>/dev/null || true)
        [[ -n $number ]] && break
        kill -0 "$xvfb" 2>/dev/null || { echo "the virtual display did not start" >&2; rm -f "$ready"; return 1; }
        sleep 0.1
    done
    rm -f "$ready"
    [[ -n $number ]] || { echo "the virtual display did not answer within a minute" >&2; return 1; }
    export DISPLAY=:$number
    unset SDL_VIDEODRIVER
}
