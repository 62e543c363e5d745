#!/usr/bin/env bash
# Starts a headless weston of its own, with a private runtime folder and
# socket, and runs the Wayland window tests under it on Qt's Wayland
# platform. The client's side of the protocol is logged, and every
# top-level window must have told the compositor its whole size, caption and
# border included, as its smallest, and that or none as its largest: a
# window of fixed size takes the larger size a compositor names for a state
# and keeps its contents at their own size inside it.
#
#   wayland_window.sh TESTS [GTEST ARGUMENTS...]
#
# VORNU_RUNS (default 1) runs the tests that many times, each under a
# weston of its own; VORNU_BUSY_CORES=N runs them on the last N processors
# this script may use while stress-ng keeps those same processors busy, as
# on a loaded machine, where races between the compositor's requests and
# the game's drawing show.
set -uo pipefail

readonly tests=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/standard_screen.sh"

work=$(mktemp -d)
WESTON_PID=""
STRESS_PID=""

# Ends weston, killing it if it has not ended a few seconds after it was asked to.
stop_weston() {
    [ -n "$WESTON_PID" ] || return 0
    kill "$WESTON_PID" 2>/dev/null
    local deadline=$((SECONDS + 5))
    while kill -0 "$WESTON_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
    done
    kill -9 "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null
    WESTON_PID=""
}

cleanup() {
    if [ -n "$STRESS_PID" ]; then
        kill "$STRESS_PID" 2>/dev/null
        wait "$STRESS_PID" 2>/dev/null
    fi
    stop_weston
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/protocol.log" ] && cp "$work/protocol.log" "$PWD/wayland_window_protocol.log"; then
        echo "the client's side of the protocol: $PWD/wayland_window_protocol.log" >&2
    fi
    if [ -s "$work/weston.log" ]; then
        echo "--- the compositor's log:" >&2
        tail -n 20 "$work/weston.log" >&2
    fi
    exit 1
}

# A machine without the tools cannot run the test: the skip code tells ctest.
for tool in weston weston-screenshooter; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: needs $tool (Debian's weston package)"
        exit 77
    fi
done

readonly runs=${VORNU_RUNS:-1}
busy=()
if [ -n "${VORNU_BUSY_CORES:-}" ]; then
    command -v stress-ng >/dev/null || { echo "skipped: needs stress-ng"; exit 77; }
    mapfile -t usable < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
        awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); ++c) print c }')
    cores=$(printf '%s\n' "${usable[@]: -$VORNU_BUSY_CORES}" | paste -sd,)
    # Bounded like everything else the test waits on or leaves running.
    stress-ng --cpu "$VORNU_BUSY_CORES" --taskset "$cores" --timeout 600 --quiet &
    STRESS_PID=$!
    busy=(taskset -c "$cores")
fi

# Windows appear and go without fading, so that a screenshot shows them as
# they are; --debug offers the screenshot protocol the tests read the screen
# through.
cat >"$work/weston.ini" <<'INI'
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI

run_once() {
    local run=$1
    export XDG_RUNTIME_DIR="$work/runtime-$run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    local socket="vornu-test-$$-$run"
    : >"$work/weston.log"
    weston --backend=headless-backend.so --socket="$socket" --config="$work/weston.ini" --use-pixman \
        --width="$VORNU_SCREEN_WIDTH" --height="$VORNU_SCREEN_HEIGHT" --idle-time=0 --debug \
        --log="$work/weston.log" &
    WESTON_PID=$!
    local deadline=$((SECONDS + 30))
    until [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q "launching .*weston-desktop-shell" "$work/weston.log" 2>/dev/null; do
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at start-up"
        [ "$SECONDS" -lt "$deadline" ] || fail "weston did not start within 30 s (its socket and its shell)"
        sleep 0.05
    done

    # No session bus: the tests need none, and none is left running.
    "${busy[@]}" timeout 120 env WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$tests" "$@" 2>"$work/protocol.log"
    local status=$?
    [ "$status" -ne 124 ] || fail "run $run: the tests did not end within 120 s"
    if [ "$status" -ne 0 ]; then
        grep -E "error|fatal" "$work/protocol.log" | grep -v "^\[" | tail -n 5 >&2
        grep -E "wl_display@1\.error" "$work/protocol.log" >&2
        fail "run $run: the tests ended with code $status"
    fi

    # The size limits and the window geometry each top-level window sent.
    local report
    report=$(awk -f "$here/toplevel_sizes.awk" "$work/protocol.log")
    [ -n "$report" ] || fail "no top-level window in the protocol log"
    echo "$report"
    if grep -v " own " <<<"$report" >/dev/null; then
        fail "a window told the compositor other size limits than its own size"
    fi
    # Every top-level window names the game's desktop entry as its application
    # id, so that a dock shows the entry's name and icon for it.
    local app_id=io.github.vornu.Vornu toplevels named others
    toplevels=$(grep -c "get_toplevel(" "$work/protocol.log")
    named=$(grep -c "set_app_id(\"$app_id\")" "$work/protocol.log")
    others=$(grep "set_app_id(" "$work/protocol.log" | grep -vc "set_app_id(\"$app_id\")")
    [ "$named" -eq "$toplevels" ] && [ "$others" -eq 0 ] ||
        fail "$named of $toplevels top-level windows name the application id $app_id, $others another"
    stop_weston
    echo "wayland window: run $run of $runs passed ($(wc -l <<<"$report") top-level windows, each" \
        "of its own size and with the application id $app_id)${busy:+ on busy processors $cores}"
}

for ((run = 1; run <= runs; ++run)); do
    run_once "$run" "$@"
done
