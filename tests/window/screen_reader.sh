#!/usr/bin/env bash
# The real game as a screen reader meets it: on a private Xvfb server, with a
# private D-Bus session bus and its own accessibility bus, the game's Qt
# accessibility switched on, and screen_reader.py playing a whole game from
# the keyboard while it follows the game through AT-SPI alone. Every server
# and bus is started here and ended with the test, so parallel runs never
# meet.
#
# Usage: screen_reader.sh path/to/Vornu
set -uo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
# Debian's Python, which has the AT-SPI bindings.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

# shellcheck source=tests/window/xvfb_session.sh
source "$here/xvfb_session.sh"

work=$(mktemp -d)
BUS_PID="" LAUNCHER_PID=""

cleanup() {
    local pid
    for pid in "$LAUNCHER_PID" "$BUS_PID"; do
        [ -n "$pid" ] && stop_process "$pid"
    done
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "screen reader: FAILED: $*" >&2
    for log in "$work"/*.err; do
        [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
    done
    exit 1
}

# A machine without the tools cannot run the test: the skip code tells ctest.
skip() {
    echo "screen reader: skipped: needs $*"
    exit 77
}
for tool in Xvfb xdotool xdpyinfo dbus-daemon "$launcher" "$python"; do
    type -P "$tool" >/dev/null || skip "$tool (Xvfb, xdotool, dbus-daemon, at-spi2-core, python3-pyatspi)"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "the python3-pyatspi package"

xvfb_start || fail "could not start Xvfb"
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The session bus: where the game and the script find the accessibility bus.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session-bus"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" \
    >"$work/bus.out" 2>"$work/bus.err" &
BUS_PID=$!
deadline=$((SECONDS + VORNU_WAIT_SECONDS))
until [ -S "$work/session-bus" ]; do
    kill -0 "$BUS_PID" 2>/dev/null || fail "the session bus ended at start-up"
    [ "$SECONDS" -lt "$deadline" ] || fail "no session bus socket within $VORNU_WAIT_SECONDS s"
    sleep 0.05
done

# The accessibility bus and its registry, as a desktop session starts them.
"$launcher" --launch-immediately >"$work/launcher.out" 2>"$work/launcher.err" &
LAUNCHER_PID=$!

# The reader starts the game, in the caller's locale, once it listens, and checks that "Kilép" ends it with code 0.
timeout 60 "$python" "$here/screen_reader.py" "$work/game.err" \
    env "${GAME_LOCALE[@]}" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$game" \
    2>"$work/reader.err" ||
    fail "the screen reader's game did not go as it should"
echo "screen reader: passed"
