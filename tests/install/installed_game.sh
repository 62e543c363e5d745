#!/usr/bin/env bash
# Starts the installed game as the desktop does, from its entry's Exec line,
# on a private Xvfb server: the command is found among the installed
# commands, the window is called Vornu and carries the window class the
# entry names, and a message box (the settings dialog's answer to a board
# size of 3) is captioned Vornu although the command is called vornu.
# "Kilép" then ends the game with code 0. The game runs in the caller's
# locale, which the test leaves unset.
#
#   installed_game.sh INSTALLED BINDIR DESKTOP-ENTRY
#
# Exits with 77 (skipped) on a machine without the window tools.
set -uo pipefail

readonly installed=$1 bindir=$2 entry=$3
here=$(cd "$(dirname "$0")/../window" && pwd)
source "$here/game_window.sh"
readonly kCell=$VORNU_CELL kMargin=$VORNU_MARGIN
board=15

entry_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$entry" | head -n 1
}

# Waits until the titles of the game's visible windows, sorted, one a line,
# are $1; fails naming $2, what was being done.
wait_for_titles() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS)) titles candidate
    while :; do
        titles=$(for candidate in $(game_windows); do
            xdotool getwindowname "$candidate" 2>/dev/null
        done | LC_ALL=C sort)
        [ "$titles" = "$1" ] && return 0
        still_running "$2"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$2: the windows are titled '${titles//$'\n'/, }' (waited $VORNU_WAIT_SECONDS s)"
        sleep 0.05
    done
}

game_test_begin

read -ra command <<<"$(entry_value Exec)"
[ ${#command[@]} -gt 0 ] || fail "the desktop entry has no Exec line"
PATH="$installed/$bindir:$PATH"
[ "$(command -v "${command[0]}")" = "$installed/$bindir/${command[0]}" ] ||
    fail "the Exec line's command ${command[0]} is not the installed one"

xvfb_start || fail "could not start Xvfb"
game_start "${command[@]}"
game_find_origin
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == *"\"$(entry_value StartupWMClass)\""* ]] ||
    fail "the window's class is $class, the entry names $(entry_value StartupWMClass)"

# Two tabs from "OK" reach the board size.
open_settings
xdotool key Tab Tab
xdotool type 3
expect_box_text 3 "after typing 3 into the size box"
xdotool key Return
wait_for_titles $'Beállítások\nVornu\nVornu' "answering a board size of 3"

# The box, the dialog, and the game through "Kilép".
wait_for_focus "$(other_window "$dialog")" "for the message box"
xdotool key Return
wait_for_titles $'Beállítások\nVornu' "closing the message box"
xdotool windowfocus "$dialog"
wait_for_focus "$dialog" "for the settings dialog after the message box"
xdotool key Escape
wait_for_titles 'Vornu' "closing the settings dialog"
quit_by_menu
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with code $GAME_STATUS after \"Kilép\""
echo "installed game: started as ${command[*]}, window class $(entry_value StartupWMClass)," \
    "message box captioned Vornu, ended with code 0"
