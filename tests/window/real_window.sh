#!/usr/bin/env bash
# Starts the real game on a private Xvfb server and plays it through the X
# server as a person would: the window and its title, its fixed size around
# the grid, the empty board on screen, clicks answered by the computer, a
# click on an occupied cell changing nothing, a smaller board chosen in
# "Beállítás..." resizing the window, and "Kilép" ending the program with
# code 0.
#
#   real_window.sh GAME [SCREENSHOT.png]
#
# With a second argument the window is saved there as it looks after the
# first moves.
set -uo pipefail

readonly game=$1
readonly screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/game_window.sh"

# Cells and margins of the standard screen Xvfb shows; the board starts
# 15 × 15.
readonly kCell=$VORNU_CELL kMargin=$VORNU_MARGIN
board=15
game_test_begin

# The client area is exactly the grid with a margin on every side, inside
# the one-pixel edge whose left and top are the dark lines the origin was
# found against; the menu bar is above it. The window manager may not
# resize the window either.
expect_window_size() {
    local client
    client=$(client_size)
    [ $((WINDOW_WIDTH - 2 * edge)) -eq "$client" ] ||
        fail "$1: window ${WINDOW_WIDTH} wide with a ${edge}-pixel edge, client not $client wide"
    [ $((WINDOW_HEIGHT - ORIGIN_Y - edge)) -eq "$client" ] ||
        fail "$1: window ${WINDOW_HEIGHT} high with the client from y $ORIGIN_Y, client not $client high"
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    if ! grep -q "minimum size: $WINDOW_WIDTH by $WINDOW_HEIGHT" <<<"$hints" ||
        ! grep -q "maximum size: $WINDOW_WIDTH by $WINDOW_HEIGHT" <<<"$hints"; then
        fail "$1: the window manager may resize the window: $hints"
    fi
}

# Waits for the picture of the empty board (a window resized for a new board
# size is painted anew once the game has read the resize), and says what
# differs when it does not come.
expect_empty_board() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    until analyse && [ "$STRAY" -eq 0 ] && [ -z "$X_CELLS$O_CELLS$CURSOR_CELLS" ]; do
        still_running "waiting for the empty board $1"
        [ "$SECONDS" -lt "$deadline" ] || break
    done
    [ "$STRAY" -eq 0 ] || fail "$STRAY pixels of the empty board $1 differ from the grid, first at $STRAY_AT"
    [ -z "$X_CELLS$O_CELLS" ] || fail "pieces on the empty board $1: X at '$X_CELLS', O at '$O_CELLS'"
    [ -z "$CURSOR_CELLS" ] || fail "a keyboard cursor on the empty board $1, in $CURSOR_CELLS"
}

xvfb_start || fail "could not start Xvfb"

game_start "$game"

# --- The window and its title, and the first paint: the grid appears, and
# with it the client area.
game_find_origin
title=$(xdotool getwindowname "$window")
[ "$title" = "Vornu" ] || fail "the title reads '$title'"
[ "$ORIGIN_Y" -gt $((edge + 10)) ] || fail "no menu bar above the client area (client at y $ORIGIN_Y)"
expect_window_size "at start"

# --- The empty board: blue inner lines every 25 pixels from the margin,
# white everywhere else in the client area, no piece.
expect_empty_board "at start"

# --- Three rounds: each click puts a red X in the clicked cell, and the
# computer answers with one green ring, white inside, in a free cell. The
# person's cells are taken from this list, skipping those the computer has.
candidates=("7,7" "8,8" "6,8" "9,6" "5,9")
played=()
rounds=3
for ((round = 1; round <= rounds; ++round)); do
    target=""
    for cell in "${candidates[@]}"; do
        [[ " ${played[*]} $O_CELLS " == *" $cell "* ]] || { target=$cell; break; }
    done
    [ -n "$target" ] || fail "every candidate cell is taken"
    previous_o=$O_CELLS
    click_cell "${target%,*}" "${target#*,}"
    played+=("$target")

    deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    while :; do
        analyse
        [ "$(wc -w <<<"$O_CELLS")" -ge "$round" ] && break
        still_running "after a click on $target"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "round $round: no answer on screen within $VORNU_WAIT_SECONDS s (X at '$X_CELLS')"
    done
    analyse # what is there once the click has been answered
    expected_x=$(printf '%s\n' "${played[@]}" | sort | xargs)
    [ "$X_CELLS" = "$expected_x" ] || fail "round $round: X at '$X_CELLS', clicked '$expected_x'"
    [ "$(wc -w <<<"$O_CELLS")" -eq "$round" ] || fail "round $round: O at '$O_CELLS'"
    for cell in $previous_o; do
        [[ " $O_CELLS " == *" $cell "* ]] || fail "round $round: the O at $cell is gone ('$O_CELLS')"
    done
    for cell in $O_CELLS; do
        [[ " $X_CELLS " != *" $cell "* ]] || fail "round $round: red and green in cell $cell"
    done
    [[ "$X_CENTRES" =~ ^(R ?)+$ ]] || fail "round $round: an X is not red at its crossing ($X_CENTRES)"
    [[ "$O_CENTRES" =~ ^(W ?)+$ ]] || fail "round $round: an O is not white inside ($O_CENTRES)"
    [ "$STRAY" -eq 0 ] || fail "round $round: $STRAY pixels outside the pieces changed, first at $STRAY_AT"
    [ -z "$CURSOR_CELLS" ] || fail "round $round: a keyboard cursor after a click, in $CURSOR_CELLS"

    # A second press on the cell just played is refused: nothing moves, the
    # computer does not answer. The game reads its input in order, so once
    # the keyboard cursor that a key after the press shows is on the screen,
    # the press has been handled. The next round's exact counts show it too,
    # and that its click hides the cursor again.
    if [ "$round" -eq 1 ]; then
        before_x=$X_CELLS before_o=$O_CELLS
        click_cell "${target%,*}" "${target#*,}"
        xdotool key Home
        deadline=$((SECONDS + VORNU_WAIT_SECONDS))
        until analyse && [ -n "$CURSOR_CELLS" ]; do
            still_running "after a click on the occupied cell $target"
            [ "$SECONDS" -lt "$deadline" ] ||
                fail "no keyboard cursor after Home within $VORNU_WAIT_SECONDS s"
        done
        [ "$X_CELLS/$O_CELLS" = "$before_x/$before_o" ] ||
            fail "a click on the occupied cell $target moved the pieces: X at '$X_CELLS', O at '$O_CELLS'"
        [ "$STRAY" -eq 0 ] ||
            fail "a click on the occupied cell $target changed $STRAY pixels, first at $STRAY_AT"
    fi
done
[ "$(visible_windows)" -eq 1 ] || fail "$(visible_windows) windows of the game are open during play"

if [ -n "$screenshot" ]; then
    if ! xvfb_grab_window "$work/shot.ppm" || ! convert "$work/shot.ppm" "$screenshot"; then
        fail "could not write $screenshot"
    fi
fi

# --- "Beállítás..." through the keyboard (Right from "Játszma" opens the
# next popup on its first item); the dialog's focus starts on "OK", and two
# tabs reach the board size, whose text the tab selects. A 10 × 10 board
# shrinks the window around the same top-left corner, and the new game
# starts empty.
open_settings
xdotool key Tab Tab
xdotool type 10
expect_box_text 10 "after typing 10 into the size box"
xdotool key Return
wait_for_windows 1 "closing the settings dialog"
board=10
old_x=$WINDOW_X old_y=$WINDOW_Y
deadline=$((SECONDS + VORNU_WAIT_SECONDS))
until xvfb_window_geometry "$window" && [ $((WINDOW_WIDTH - 2 * edge)) -eq "$(client_size)" ]; do
    still_running "after the settings dialog"
    [ "$SECONDS" -lt "$deadline" ] || break # expect_window_size says what is wrong
    sleep 0.05
done
expect_window_size "with a 10 × 10 board"
[ "$WINDOW_X,$WINDOW_Y" = "$old_x,$old_y" ] ||
    fail "the window moved from $old_x,$old_y to $WINDOW_X,$WINDOW_Y with the new board size"
expect_empty_board "after the settings change"

# --- "Kilép", the last item of "Játszma".
quit_by_menu
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with code $GAME_STATUS after \"Kilép\""
if [ -s "$work/game.err" ]; then
    echo "--- what the game wrote:"
    cat "$work/game.err"
fi
echo "real window: passed (title, size, empty board, $rounds answered clicks, refused click," \
    "10 × 10 board from the settings dialog, Kilép)"
