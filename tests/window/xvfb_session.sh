# shellcheck shell=bash
# Shared by the real-window test and the start-up measurement: a private
# virtual X server and the helpers that wait on it. Source it from bash.
#
# After xvfb_start, DISPLAY names the server and XVFB_PID is its process;
# xvfb_stop ends it. Callers install their own trap that calls xvfb_stop.

XVFB_PID=""
source "$(dirname "${BASH_SOURCE[0]}")/../support/standard_screen.sh"

# The tools read and write text through the locale: xdotool type turns the script's UTF-8
# into keys as the locale decodes it (under C it stops at the first byte beyond ASCII and
# types nothing more), and its name search, grep and awk read the windows' titles and
# texts the same way. They get a UTF-8 locale whatever the caller's is (C.UTF-8 is built
# into glibc); the game keeps the caller's, which GAME_LOCALE gives back to it:
# env "${GAME_LOCALE[@]}" GAME.
if [ -n "${LC_ALL+set}" ]; then
    GAME_LOCALE=("LC_ALL=$LC_ALL")
else
    GAME_LOCALE=(-u LC_ALL)
fi
export LC_ALL=C.UTF-8

# How long any one wait of the window tests lasts before it gives up: a bound for what
# never comes, not a time anything takes (a wait ends as soon as its state is there), and
# wide enough for a machine whose every core is busy.
readonly VORNU_WAIT_SECONDS=${VORNU_WAIT_SECONDS:-30}

# Runs a command with a bound, so that an X server or a game that stops answering fails the
# test where it happens instead of hanging it until ctest's timeout; says so, and answers
# 124 then, as timeout(1) does. The message goes to the test's own standard error, which a
# caller silencing the command's does not silence.
exec {VORNU_TEST_STDERR}>&2
bounded() {
    timeout -k 5 "$VORNU_WAIT_SECONDS" "$@"
    local status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "gave up on a command that did not end within $VORNU_WAIT_SECONDS s: $*" \
            >&"$VORNU_TEST_STDERR"
        return 124
    fi
    return "$status"
}

# The X clients the tests run, each bounded. A skip check looks for the programs themselves
# with type -P.
xdotool() { bounded xdotool "$@"; }
xwininfo() { bounded xwininfo "$@"; }
xprop() { bounded xprop "$@"; }
xdpyinfo() { bounded xdpyinfo "$@"; }
xclip() { bounded xclip "$@"; }
import() { bounded import "$@"; }
convert() { bounded convert "$@"; }

source "$(dirname "${BASH_SOURCE[0]}")/stop_process.sh"

# Starts Xvfb with the standard screen in 24-bit colour on the first display
# number from 10 up that no other server holds. The server is given the number
# itself, so that it takes the lock file of that display: servers started and
# stopped at the same moment, by parallel tests or other runs, then never
# share a number or remove each other's socket. (A server that picks its own
# number with -displayfd takes no lock file; one stopping could remove the
# socket of another starting on its number.) With -noreset it never resets
# when its last client leaves, which would refuse a client connecting then.
# The server is ready once it answers on its display and the lock names it;
# a server that ends before, because the number was taken, makes way for the
# next number.
xvfb_start() {
    local number
    for ((number = 10; number < 100; ++number)); do
        Xvfb ":${number}" -nolisten tcp -noreset -screen 0 \
            "${VORNU_SCREEN_WIDTH}x${VORNU_SCREEN_HEIGHT}x24" >/dev/null 2>&1 &
        XVFB_PID=$!
        if xvfb_wait_ready "$number"; then
            export DISPLAY=":${number}"
            return 0
        fi
        xvfb_stop
    done
    echo "no Xvfb answered on any display from :10 to :99" >&2
    return 1
}

# Waits until the server XVFB_PID listens on display $1 and its lock file names it; fails as
# soon as it has ended, or after VORNU_WAIT_SECONDS, saying so.
xvfb_wait_ready() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    while kill -0 "$XVFB_PID" 2>/dev/null; do
        if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock")" = "$XVFB_PID" ] &&
            xdpyinfo -display ":$1" >/dev/null 2>&1; then
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "Xvfb on :$1 did not answer within $VORNU_WAIT_SECONDS s" >&2
            return 1
        fi
        sleep 0.05
    done
    return 1
}

xvfb_stop() {
    if [ -n "$XVFB_PID" ]; then
        stop_process "$XVFB_PID"
        XVFB_PID=""
    fi
}

# Prints the id of the mapped top-level window called exactly $1 that
# belongs to process $2, waiting up to $3 seconds; fails if none appears.
xvfb_wait_window() {
    local name=$1 pid=$2 seconds=$3 window
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$pid" 2>/dev/null || return 1
        window=$(xdotool search --maxdepth 1 --all --onlyvisible --pid "$pid" --name "^${name}\$" 2>/dev/null | head -n 1)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.02
    done
    return 1
}

# Sets WINDOW_X, WINDOW_Y, WINDOW_WIDTH and WINDOW_HEIGHT from xwininfo.
xvfb_window_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    WINDOW_X=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
    WINDOW_Y=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
    WINDOW_WIDTH=$(awk '/^  Width:/ {print $NF}' <<<"$info")
    WINDOW_HEIGHT=$(awk '/^  Height:/ {print $NF}' <<<"$info")
}

# Writes what the screen shows of the window's rectangle as a PPM.
xvfb_grab_window() {
    import -window root -crop "${WINDOW_WIDTH}x${WINDOW_HEIGHT}+${WINDOW_X}+${WINDOW_Y}" +repage \
        -depth 8 "ppm:$1"
}

# Prints the pixels of a picture one a line, "red green blue", row by row.
xvfb_pixels() {
    convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w3
}
