#!/usr/bin/env bash
# A blind player's game through Orca itself: a private Xvfb server, a private
# home and XDG folders set before the private session bus starts (so that
# dconf, Orca and the speech server read and write only there), and on that
# bus orca_speech.py, which starts the accessibility bus, the speech server,
# metacity, Orca and the game, plays, and checks what Orca said. Skipped,
# with 77, where Orca or its desktop cannot be installed.
#
# Usage: orca_speech.sh path/to/Vornu
set -uo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

skip() {
    echo "orca speech: skipped: needs $*"
    exit 77
}
for tool in Xvfb xdotool xdpyinfo xprop dbus-run-session gsettings orca speech-dispatcher metacity \
    /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic "$python"; do
    command -v "$tool" >/dev/null || skip "$tool (orca, speech-dispatcher, at-spi2-core, metacity, Xvfb, xdotool)"
done

# shellcheck source=tests/window/xvfb_session.sh
source "$here/xvfb_session.sh"
work=$(mktemp -d)
keep=""
trap 'xvfb_stop; [ -n "$keep" ] || rm -rf "$work"' EXIT

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export LANG=C.UTF-8

# Orca, the speech server and the game run in a PID namespace of their own
# where one can be made, so that no other run's Orca, nor the user's, is
# seen or ended by them, and everything in it ends with the test (the
# namespace ends with its first process). Where none can be made, the test
# runs as before: orca_launch.py already leaves other Orcas alone.
isolated=()
if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
    isolated=(unshare --pid --fork --mount-proc --kill-child)
fi

xvfb_start || { echo "orca speech: FAILED: could not start Xvfb" >&2; exit 1; }
cd "$here" || exit 1
timeout 240 "${isolated[@]}" dbus-run-session -- "$python" "$here/orca_speech.py" "$work" "$game" \
    2>"$work/driver.err"
status=$?
if [ "$status" -ne 0 ]; then
    echo "orca speech: FAILED (code $status)" >&2
    for log in "$work"/driver.err "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; tail -n 30 "$log" >&2; }
    done
    echo "--- all that Orca said:" >&2
    cat "$work/spoken.txt" >&2
    keep=1
    echo "orca speech: the work folder, with Orca's debug log, is kept in $work" >&2
    exit 1
fi
echo "orca speech: passed"
