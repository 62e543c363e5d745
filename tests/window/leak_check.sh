#!/usr/bin/env bash
# Plays the real program of the sanitizer build on a private Xvfb server, a few moves, a
# new game, a settings change to a 5 × 5 board (through refused and filtered entries) and a
# game on it to its end, and ends it once
# through "Kilép" and once through the close box: each time it must exit with code 0 and
# LeakSanitizer must find no leak. The environment is the one the test runs in: no D-Bus
# setting is changed, and leaks inside system libraries are named in tests/lsan.supp.
#
#   leak_check.sh GAME CLOSE_BOX
set -uo pipefail

readonly game=$1 close_box=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/game_window.sh"
readonly kCell=$VORNU_CELL kMargin=$VORNU_MARGIN
game_test_begin

# Leaks are looked for at exit; the allocations are recorded with whole stacks, so that a
# suppression can name the very frame that leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp:print_suppressions=0"

# Plays cell (col, row) when it is empty, and waits until the click has been handled: the X
# is on the screen with the computer's O beside it, or a message box announces the outcome.
# Answers 1, with no click, when the cell is taken.
play_cell() {
    analyse
    [[ " $X_CELLS $O_CELLS " == *" $1,$2 "* ]] && return 1
    local xs os deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    xs=$(wc -w <<<"$X_CELLS")
    os=$(wc -w <<<"$O_CELLS")
    click_cell "$1" "$2"
    until [ "$(visible_windows)" -eq 2 ] ||
        { analyse && [ "$(wc -w <<<"$X_CELLS")" -gt "$xs" ] && [ "$(wc -w <<<"$O_CELLS")" -gt "$os" ]; }; do
        still_running "after a click on $1,$2"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "neither the X and an answer nor an outcome after a click on the empty cell $1,$2 (waited $VORNU_WAIT_SECONDS s)"
    done
}

# The settings dialog as the person meets its size box: a paste of 7, a NUL and more is
# refused with the integer message (the box shows all of it); digits of other scripts and a
# seven beyond 16 bits cannot be typed, so the 5 typed after them is all the box holds, and
# the board becomes 5 × 5.
change_settings() {
    open_settings
    xdotool key Tab Tab
    printf '7\0junk' | xclip -selection clipboard -i 2>/dev/null
    xdotool key ctrl+a ctrl+v
    expect_box_text '7\0junk' "after pasting 7, a NUL and junk"
    xdotool key Return
    wait_for_windows 3 "pressing OK with a NUL pasted into the size box"
    wait_for_focus "$(other_window "$dialog")" "for the integer message"
    xdotool key Return
    wait_for_windows 2 "answering the integer message"
    # Without a window manager the keyboard focus does not go back to the dialog by itself;
    # a click on it gives it back, as a person would click. The refusal left the focus on
    # the size box, its text selected.
    xvfb_window_geometry "$dialog"
    xdotool mousemove $((WINDOW_X + 5)) $((WINDOW_Y + 5)) click 1
    xvfb_window_geometry "$window"
    wait_for_focus "$dialog" "for the settings dialog after the integer message"
    xdotool key ctrl+a
    xdotool type --delay 20 "١𝟕７5" || fail "xdotool could not type the digits of other scripts"
    expect_box_text 5 "after typing digits of other scripts and a 5"
    xdotool key Return
    wait_for_windows 1 "closing the settings dialog with 5 typed"
    board=5
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS))
    until xvfb_window_geometry "$window" && [ $((WINDOW_WIDTH - 2 * edge)) -eq "$(client_size)" ]; do
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "the window is not sized for a 5 × 5 board (waited $VORNU_WAIT_SECONDS s)"
        sleep 0.05
    done
}

# Plays a few games and changes the settings on the way.
play() {
    local cell
    for cell in "7 7" "8 8" "6 8"; do
        play_cell $cell
    done
    new_game_by_menu
    change_settings
    # Empty cells row by row until a message box announces the outcome, which OK answers.
    local x y outcome=""
    for ((y = 0; y < board; ++y)); do
        for ((x = 0; x < board; ++x)); do
            play_cell "$x" "$y" || continue
            if [ "$(visible_windows)" -eq 2 ]; then
                wait_for_focus "$(other_window)" "for the outcome"
                xdotool key Return
                wait_for_windows 1 "answering the outcome"
                outcome=yes
                break 2
            fi
        done
    done
    [ -n "$outcome" ] || fail "no outcome on a full 5 × 5 board"
    new_game_by_menu
    play_cell 2 2 || fail "cell 2,2 is taken at the start of a new game"
}

# One run, ended by $1: menu or closebox.
run() {
    xvfb_start || fail "could not start Xvfb"
    board=15
    game_start "$game"
    game_find_origin
    play
    if [ "$1" = menu ]; then
        quit_by_menu
    else
        "$close_box" "$window" || fail "could not send the close box's message"
        wait_for_exit "the close box"
    fi
    [ "$GAME_STATUS" -eq 0 ] || fail "the game ended with code $GAME_STATUS after $1"
    expect_no_sanitizer_report "after ending by $1"
    grep -q 'LeakSanitizer' "$work/game.err" && fail "LeakSanitizer reported after $1"
    xvfb_stop
}

run menu
run closebox
echo "leak-free exit: passed (Kilép and the close box, after games and a settings change)"
