# shellcheck shell=bash
# Driving the real game on the private Xvfb server of xvfb_session.sh, shared by the window
# tests. Source it with here, the folder of these scripts, set; the functions then read
#   kCell, kMargin, board   the cell and margin in pixels and the board's size
# game_test_begin sets work, a private folder for screenshots and the game's output;
# game_start sets GAME_PID; game_find_origin sets window, WINDOW_*, ORIGIN_X, ORIGIN_Y and edge.

source "$here/xvfb_session.sh"

GAME_PID=""

# Begins a window test: the private folder, cleaned up at exit with the game and the server,
# a private runtime folder for Qt where the caller has none, and the tools the tests use;
# without them the test ends with 77, which ctest reports as skipped.
game_test_begin() {
    work=$(mktemp -d)
    trap game_cleanup EXIT
    trap 'exit 130' INT TERM
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="$work/xdg"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    # A machine without the tools cannot run the test: the skip code tells ctest.
    local tool
    for tool in Xvfb xdotool xwininfo xprop xdpyinfo import convert xclip; do
        if ! type -P "$tool" >/dev/null; then
            echo "skipped: needs $tool (Xvfb, xdotool, x11-utils, ImageMagick, xclip)"
            exit 77
        fi
    done
}

game_cleanup() {
    [ -n "$GAME_PID" ] && stop_process "$GAME_PID"
    GAME_PID=""
    xvfb_stop
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    local picture
    picture="$PWD/$(basename "$0" .sh)_failure.png"
    if [ -n "$XVFB_PID" ] && import -window root "$picture" 2>/dev/null; then
        echo "the screen at the failure: $picture" >&2
    fi
    if [ -s "$work/game.err" ]; then
        echo "--- what the game wrote:" >&2
        tail -n 200 "$work/game.err" >&2
    fi
    exit 1
}

# Starts the game ("$@": program and arguments) on the private display, its output in $work,
# in the caller's locale.
# The private display has no D-Bus session bus, and the game is told so: otherwise libdbus
# tries to autolaunch one for the display, which either leaves a bus daemon running after the
# test or, without dbus-launch, leaks the buffer of the failed attempt (LeakSanitizer sees it
# in any Qt program).
game_start() {
    env "${GAME_LOCALE[@]}" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$@" \
        >"$work/game.out" 2>"$work/game.err" &
    GAME_PID=$!
}

# Fails, naming what was being done, if the game has ended.
still_running() {
    kill -0 "$GAME_PID" 2>/dev/null && return 0
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    fail "the game ended with code $status $1"
}

client_size() { echo $((2 * kMargin + board * kCell)); }

# The ids of the game's visible top-level windows.
game_windows() {
    xdotool search --maxdepth 1 --all --onlyvisible --pid "$GAME_PID" --name '' 2>/dev/null
}

visible_windows() {
    game_windows | wc -l
}

# The game's visible window whose title is exactly $1. The titles are
# compared as UTF-8 here: xdotool's own name search follows the locale.
window_called() {
    local candidate
    for candidate in $(game_windows); do
        if [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "$1" ]; then
            echo "$candidate"
            return
        fi
    done
}

# Waits until the game shows $1 windows (the main window, a popup menu, a dialog); $2 says
# when, for the failure.
wait_for_windows() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    until [ "$(visible_windows)" -eq "$1" ]; do
        still_running "$2"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$(visible_windows) windows instead of $1 $2 (waited $VORNU_WAIT_SECONDS s)"
        sleep 0.05
    done
}

# The first of the game's visible windows that is neither the main window nor one of "$@":
# the newest dialog or message box.
other_window() {
    local candidate
    for candidate in $(game_windows); do
        [ "$candidate" = "$window" ] || [[ " $* " == *" $candidate "* ]] || {
            echo "$candidate"
            return
        }
    done
}

# Waits until the X server's keyboard focus is on window $1, so that the keys sent next go
# to it: there is no window manager, and a window the game shows gets the focus only once
# the game has asked for it. $2 says what for.
wait_for_focus() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS)) focused=""
    until [ -n "$1" ] && focused=$(xdotool getwindowfocus -f 2>/dev/null) && [ "$focused" = "$1" ]; do
        still_running "$2"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "the keyboard focus is on window ${focused:-none}, not on ${1:-a window of the game}, $2 (waited $VORNU_WAIT_SECONDS s)"
        sleep 0.05
    done
}

# Waits until the focused edit box holds exactly the text of the printf format $1 (where a
# NUL is written \0); $2 says when. The box's text is
# selected and copied (Ctrl+A, Ctrl+C, which its digits-only filter lets through, as it
# does every control key) and read back from the clipboard, again until it is $1: keys
# typed arrive when the game has read them.
expect_box_text() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    # shellcheck disable=SC2059 # the format is the text
    printf "$1" >"$work/box.expected"
    : >"$work/box.text"
    while :; do
        xdotool key ctrl+a ctrl+c
        if xclip -selection clipboard -o >"$work/box.text" 2>/dev/null &&
            cmp -s "$work/box.expected" "$work/box.text"; then
            return 0
        fi
        still_running "$2"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "the box holds '$(cat -v "$work/box.text")', not '$(cat -v "$work/box.expected")'," \
                "$2 (waited $VORNU_WAIT_SECONDS s)"
        sleep 0.05
    done
}

# Waits for the window called Vornu and its first paint, and finds the client area's corner
# from the grid: the dark edge around the client area is as wide as the origin's x.
game_find_origin() {
    window=$(xvfb_wait_window Vornu "$GAME_PID" "$VORNU_WAIT_SECONDS") ||
        fail "no window called Vornu within $VORNU_WAIT_SECONDS s"
    xvfb_window_geometry "$window" || fail "xwininfo could not read the window"
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS)) origin
    while :; do
        xvfb_grab_window "$work/shot.ppm" || fail "could not grab the screen"
        origin=$(xvfb_pixels "$work/shot.ppm" |
            awk -v mode=origin -v width="$WINDOW_WIDTH" -f "$here/board_pixels.awk")
        read -r _ ORIGIN_X ORIGIN_Y <<<"$origin"
        [ "$ORIGIN_X" != "none" ] && break
        [ "$SECONDS" -lt "$deadline" ] || fail "no grid painted in the window within $VORNU_WAIT_SECONDS s"
        sleep 0.05
    done
    edge=$ORIGIN_X
}

# Grabs the window and compares its client area with the empty grid; sets
# STRAY (pixels nothing explains), X_CELLS and O_CELLS ("col,row" each,
# sorted), X_CENTRES and O_CENTRES (the class of each piece cell's middle
# pixel, in the same order), and X_SHAPES and O_SHAPES (how many different
# pictures the cells of each piece show), and CURSOR_CELLS (the cells the
# keyboard cursor's outline is drawn in, "col,row" each).
analyse() {
    xvfb_grab_window "$work/shot.ppm" || fail "could not grab the screen"
    local report
    report=$(xvfb_pixels "$work/shot.ppm" | awk -v mode=board -v width="$WINDOW_WIDTH" \
        -v ox="$ORIGIN_X" -v oy="$ORIGIN_Y" -v cell=$kCell -v margin=$kMargin -v n="$board" \
        -f "$here/board_pixels.awk")
    STRAY=$(awk '$1 == "STRAY" {print $2}' <<<"$report")
    STRAY_AT=$(awk '$1 == "STRAY" {print $3, $4, $5}' <<<"$report")
    CURSOR_CELLS=$(awk '$1 == "CURSOR" {print $2 "," $3}' <<<"$report" | sort | xargs)
    X_CELLS=$(awk '$1 == "X" {print $2 "," $3}' <<<"$report" | sort | xargs)
    O_CELLS=$(awk '$1 == "O" {print $2 "," $3}' <<<"$report" | sort | xargs)
    X_CENTRES=$(awk '$1 == "X" {print $2 "," $3, $5}' <<<"$report" | sort | awk '{print $2}' | xargs)
    O_CENTRES=$(awk '$1 == "O" {print $2 "," $3, $5}' <<<"$report" | sort | awk '{print $2}' | xargs)
    X_SHAPES=$(awk '$1 == "SHAPE" && $2 == "X" {print $5}' <<<"$report" | sort -u | wc -l)
    O_SHAPES=$(awk '$1 == "SHAPE" && $2 == "O" {print $5}' <<<"$report" | sort -u | wc -l)
}

# Presses the left button over the middle of cell (col, row).
click_cell() {
    local x=$((WINDOW_X + ORIGIN_X + kMargin + $1 * kCell + kCell / 2))
    local y=$((WINDOW_Y + ORIGIN_Y + kMargin + $2 * kCell + kCell / 2))
    # The server handles the move before the press; no --sync, which waits
    # in vain when the pointer is already there.
    xdotool mousemove "$x" "$y" click 1
}

# Opens "Játszma" with a click on its text at the left of the menu bar.
open_first_menu() {
    xdotool mousemove "$((WINDOW_X + 20))" "$((WINDOW_Y + (ORIGIN_Y - edge) / 2))" click 1
    wait_for_windows 2 "opening the menu \"Játszma\""
}

# "Uj", by its mnemonic in the open "Játszma".
new_game_by_menu() {
    open_first_menu
    xdotool key u
    wait_for_windows 1 "after \"Uj\""
}

# "Beállítás..." through the keyboard (Right from "Játszma" opens the next popup on its first
# item), waiting for the dialog and its keyboard focus; sets dialog to its window.
open_settings() {
    open_first_menu
    xdotool key Right Return
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    until dialog=$(window_called "Beállítások") && [ -n "$dialog" ]; do
        still_running "opening the settings dialog"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "no settings dialog called \"Beállítások\" within $VORNU_WAIT_SECONDS s"
        sleep 0.05
    done
    wait_for_focus "$dialog" "for the settings dialog"
}

# Waits for the game to end after $1 and sets GAME_STATUS to its exit code.
wait_for_exit() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    while kill -0 "$GAME_PID" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game still runs $VORNU_WAIT_SECONDS s after $1"
        sleep 0.05
    done
    wait "$GAME_PID"
    GAME_STATUS=$?
    GAME_PID=""
}

# "Kilép", the last item of "Játszma".
quit_by_menu() {
    open_first_menu
    xdotool key Up Return
    wait_for_exit "\"Kilép\""
}

# Fails when the sanitizers reported anything in what the game wrote.
expect_no_sanitizer_report() {
    if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: ' "$work/game.err"; then
        fail "a sanitizer report $1"
    fi
}
