# shellcheck shell=bash
# Ends the process $1, a child of this shell: asks it to end, and kills it if it still runs
# after a few seconds. Nothing to do without a process id.
stop_process() {
    [ -n "$1" ] || return 0
    local pid=$1 deadline=$((SECONDS + 5))
    kill "$pid" 2>/dev/null
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
