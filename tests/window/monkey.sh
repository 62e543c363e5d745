#!/usr/bin/env bash
# A monkey on the real window: random input through the X server to the game on a private
# Xvfb server, for a bounded number of events: clicks of every button inside and outside the
# board, double clicks, drags, the wheel, random keys and the menu's accelerators, the settings
# dialog opened and answered or cancelled with long and odd texts pasted and typed into its
# size box, the About box, and every message box answered. Then the game must still answer a
# click, its picture must be what a repaint of the board it shows draws, and "Kilép" must end
# it with code 0 and no report of the sanitizers.
#
#   monkey.sh GAME PING_WINDOW
#
# The seed is printed; VORNU_MONKEY_SEED=seed replays a run, VORNU_MONKEY_EVENTS=n sets how
# many events are sent (2000 by default).
set -uo pipefail

readonly game=$1 ping_window=$2
readonly events=${VORNU_MONKEY_EVENTS:-2000}
seed=${VORNU_MONKEY_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
readonly seed
RANDOM=$seed
here=$(cd "$(dirname "$0")" && pwd)

source "$here/game_window.sh"
readonly kCell=$VORNU_CELL kMargin=$VORNU_MARGIN
board=15
# The watchdog below bounds every step of the monkey, a command that hangs included, so the
# X clients of its thousands of events run without a timeout process each.
xdotool() { command xdotool "$@"; }
xwininfo() { command xwininfo "$@"; }
xclip() { command xclip "$@"; }
echo "monkey seed $seed, $events events (replay: VORNU_MONKEY_SEED=$seed)"

# Keys pressed anywhere: editing and navigation keys, letters and digits, the menus'
# accelerators and keys that no window uses.
readonly keys=(Return Escape space Tab shift+Tab BackSpace Delete Up Down Left Right Home End
    Prior Next Insert F1 F2 F5 F10 F12 Menu a j k q u x z 0 1 5 7 9 alt+j alt+h alt+b alt+u
    alt+k ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z ctrl+n ctrl+q ctrl+w shift+Insert alt+F4)
# Texts typed into the size box one key at a time.
readonly typed=(7 15 25 4 26 abc "1 2" -3 "+30" "١٢" "１２" "𝟕" "😀" "7x" "00012")

# Odd texts for the clipboard, made once: NULs, invalid UTF-8, blanks, signs, digits of other
# scripts, long and very long texts.
make_texts() {
    mkdir "$work/texts"
    printf '7\0junk' >"$work/texts/nul-then-letters"
    printf '1\0 9' >"$work/texts/nul-blank-digit"
    printf '\xff\xfe1\xc0\xb0' >"$work/texts/invalid-utf8"
    printf ' \t12\t ' >"$work/texts/blanks-around"
    printf -- '-0' >"$work/texts/minus-zero"
    printf '+7' >"$work/texts/plus-seven"
    printf '\u0661\u0662 \uff11\uff12 \U0001d7d5 \U0001f600 \u200f' >"$work/texts/other-scripts"
    head -c 5000 /dev/zero | tr '\0' '9' >"$work/texts/five-thousand-nines"
    head -c 300000 /dev/zero | tr '\0' '0' >"$work/texts/zeros-then-seven"
    printf '7' >>"$work/texts/zeros-then-seven"
    head -c 4000 /dev/urandom >"$work/texts/random-bytes"
    printf '12\n13' >"$work/texts/two-lines"
    texts=("$work"/texts/*)
}

# The helpers that choose set variables instead of printing: the loop starts no subshell of
# its own, only the commands it sends (bash 5.2 was once seen waiting for good on a command
# that had ended, in a loop that read its points from process substitutions).

# Sets PICKED to a random item of the array called $1.
pick() {
    local -n list=$1
    PICKED=${list[RANDOM % ${#list[@]}]}
}

# Sets X and Y to a random point: over the client area, somewhere in the window, or anywhere
# on the screen.
random_point() {
    local client=$((WINDOW_WIDTH - 2 * edge))
    case $((RANDOM % 4)) in
    0) X=$((RANDOM % VORNU_SCREEN_WIDTH)) Y=$((RANDOM % VORNU_SCREEN_HEIGHT)) ;;
    1) X=$((WINDOW_X + RANDOM % WINDOW_WIDTH)) Y=$((WINDOW_Y + ORIGIN_Y + RANDOM % (WINDOW_HEIGHT - ORIGIN_Y))) ;;
    *) X=$((WINDOW_X + ORIGIN_X + RANDOM % client)) Y=$((WINDOW_Y + ORIGIN_Y + RANDOM % client)) ;;
    esac
}

# Sets X and Y to a point in the client area: presses and drags start only there or outside
# the window, so that no drag starts on the menu bar and lets go over a menu item.
client_point() {
    local client=$((WINDOW_WIDTH - 2 * edge))
    X=$((WINDOW_X + ORIGIN_X + RANDOM % client)) Y=$((WINDOW_Y + ORIGIN_Y + RANDOM % client))
}

# The kind of each of the game's windows but the main one: "popup" for menus and dropped-down
# lists, "modal" for dialogs and message boxes. Sets OTHER_KIND and OTHER_WINDOW to the first.
look_at_windows() {
    OTHER_KIND="" OTHER_WINDOW=""
    local candidate
    for candidate in $(game_windows); do
        [ "$candidate" = "$window" ] && continue
        OTHER_WINDOW=$candidate
        if xwininfo -id "$candidate" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            OTHER_KIND=popup
        else
            OTHER_KIND=modal
            return
        fi
    done
}

count() { counts[$1]=$((${counts[$1]:-0} + 1)); }

# The events come as fast as they are sent, and the game reads them when it can: a window
# that an earlier key opens may still be on its way. Before a click on the menu bar, which
# waits for its popup, the game is given time to catch up; answers 1 when a window other
# than the main one is open by then, and the click is not made.
menu_settled() {
    settle "before opening the menu at event $event (seed $seed)"
    look_at_windows
    [ -z "$OTHER_KIND" ]
}

# Input to the main window, or anywhere on the screen.
main_event() {
    case $((RANDOM % 20)) in
    0 | 1 | 2 | 3 | 4 | 5 | 6 | 16 | 18)
        client_point
        xdotool mousemove "$X" "$Y" click --delay 1 1
        count click ;;
    7)
        random_point
        xdotool mousemove "$X" "$Y" click --delay 1 $((1 + RANDOM % 3))
        count click ;;
    8)
        client_point
        xdotool mousemove "$X" "$Y" click --repeat 2 --delay 40 1
        count "double click" ;;
    9)
        client_point
        xdotool mousemove "$X" "$Y" click --delay 1 $((4 + RANDOM % 2))
        count wheel ;;
    10)
        local x y
        client_point
        x=$X y=$Y
        random_point
        xdotool mousemove "$x" "$y" mousedown 1 mousemove "$X" "$Y" mouseup 1
        count drag ;;
    11 | 12 | 13 | 14)
        pick keys
        xdotool key --delay 1 "$PICKED"
        count key ;;
    15)
        menu_settled || return 0
        open_first_menu
        xdotool key u
        count "Uj" ;;
    17)
        menu_settled || return 0
        open_first_menu
        xdotool key Right Return
        count "settings opened" ;;
    19)
        xdotool key alt+h Return
        count "About opened" ;;
    esac
}

# Input to an open dialog or message box: the settings dialog gets texts as well.
modal_event() {
    local name
    name=$(xdotool getwindowname "$OTHER_WINDOW" 2>/dev/null)
    if [ "$name" = "Beállítások" ] && [ $((RANDOM % 3)) -ne 0 ]; then
        case $((RANDOM % 6)) in
        0 | 1)
            pick texts
            xclip -selection clipboard -i <"$PICKED" 2>/dev/null
            xdotool key ctrl+a ctrl+v
            count paste ;;
        2)
            pick texts
            xclip -selection primary -i <"$PICKED" 2>/dev/null
            xdotool key shift+Insert
            count paste ;;
        3)
            pick typed
            xdotool type --delay 5 -- "$PICKED" || fail "xdotool could not type '$PICKED'"
            count typing ;;
        *)
            pick keys
            xdotool key --delay 1 "$PICKED"
            count key ;;
        esac
        return
    fi
    xvfb_window_geometry "$OTHER_WINDOW" 2>/dev/null || return
    local box_x=$WINDOW_X box_y=$WINDOW_Y box_w=$WINDOW_WIDTH box_h=$WINDOW_HEIGHT
    xvfb_window_geometry "$window"
    case $((RANDOM % 5)) in
    0)
        xdotool mousemove $((box_x + RANDOM % box_w)) $((box_y + RANDOM % box_h)) click --delay 1 1
        count "click in a dialog" ;;
    1) xdotool key Escape; count "answer" ;;
    2) xdotool key space; count "answer" ;;
    *) xdotool key Return; count "answer" ;;
    esac
}

# Waits until the game has handled the input sent so far (see ping_window.cpp); $1 says when.
settle() {
    bounded "$ping_window" "$window" 2>/dev/null && return 0
    still_running "$1"
    fail "the game did not answer a ping within $VORNU_WAIT_SECONDS s $1"
}

# Closes whatever is open over the main window, as a person answering it would.
close_everything() {
    local tries
    for ((tries = 0; tries < 40; ++tries)); do
        settle "closing the open windows (seed $seed)"
        look_at_windows
        [ -z "$OTHER_KIND" ] && return 0
        if [ "$OTHER_KIND" = popup ]; then xdotool key Escape; else xdotool key Escape Return; fi
    done
    fail "windows still open after 40 answers"
}

# Waits until the game has handled its input and the window shows the same picture twice in
# a row, at the same size: what a repaint has drawn, not a paint under way.
wait_for_still_picture() {
    local deadline=$((SECONDS + VORNU_WAIT_SECONDS)) previous=""
    while :; do
        settle "$1"
        xvfb_window_geometry "$window" || fail "$1: xwininfo could not read the window"
        xvfb_grab_window "$work/shot.ppm" || fail "$1: could not grab the screen"
        [ -n "$previous" ] && cmp -s "$work/previous.ppm" "$work/shot.ppm" && return 0
        mv "$work/shot.ppm" "$work/previous.ppm"
        previous=yes
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$1: the window's picture still changed after $VORNU_WAIT_SECONDS s"
    done
}

# The picture on the client area: the grid, and in it pieces each drawn as every other piece
# of its side, as a repaint of the board draws them, X and O alternating, and the keyboard
# cursor's outline in one cell at most.
expect_repaint_picture() {
    wait_for_still_picture "$1"
    board=$(((WINDOW_WIDTH - 2 * edge - 2 * kMargin) / kCell))
    analyse
    [ "$STRAY" -eq 0 ] || fail "$1: $STRAY pixels of the $board × $board board are neither grid nor piece, first at $STRAY_AT"
    [ "$(wc -w <<<"$CURSOR_CELLS")" -le 1 ] || fail "$1: the keyboard cursor is drawn in more than one cell ($CURSOR_CELLS)"
    [ "$X_SHAPES" -le 1 ] || fail "$1: the X cells show $X_SHAPES different pictures (X at $X_CELLS)"
    [ "$O_SHAPES" -le 1 ] || fail "$1: the O cells show $O_SHAPES different pictures (O at $O_CELLS)"
    [[ "$X_CENTRES" =~ ^(R ?)*$ ]] || fail "$1: an X is not red at its crossing ($X_CENTRES)"
    [[ "$O_CENTRES" =~ ^(W ?)*$ ]] || fail "$1: an O is not white inside ($O_CENTRES)"
    local xs os
    xs=$(wc -w <<<"$X_CELLS")
    os=$(wc -w <<<"$O_CELLS")
    [ $((xs - os)) -le 1 ] && [ $((os - xs)) -le 1 ] || fail "$1: $xs X and $os O do not alternate"
}

# Watches the monkey's shell from outside: bash 5.2 was once seen waiting for good for an
# xdotool that had already ended. When the shell has not begun a new step for longer than
# any bounded command can take, the watchdog wakes it with SIGCHLD, on which it looks at its
# children again, and says so; when it still does not move on, the watchdog ends the game,
# the server and the shell, saying where the shell stood. A step begins with progress.
progress() {
    printf '%s\n' "$1" >"$work/progress"
}
# Kills process $1 and everything it started, children first, but the watchdog itself.
kill_tree() {
    local child
    for child in $(pgrep -P "$1"); do
        [ "$child" = "$BASHPID" ] || kill_tree "$child"
    done
    kill -9 "$1" 2>/dev/null
}
watch_the_shell() {
    local shell=$1 stalled=$((VORNU_WAIT_SECONDS + 15)) step="" last="" since=$SECONDS woken=""
    while kill -0 "$shell" 2>/dev/null; do
        sleep 1
        read -r step <"$work/progress" 2>/dev/null
        if [ "$step" != "$last" ]; then
            last=$step since=$SECONDS woken=""
        elif [ $((SECONDS - since)) -ge "$stalled" ] && [ -z "$woken" ]; then
            echo "monkey: no new step for $((SECONDS - since)) s at $step (seed $seed); woken with SIGCHLD" >&2
            kill -CHLD "$shell" 2>/dev/null
            woken=yes since=$SECONDS
        elif [ $((SECONDS - since)) -ge "$stalled" ]; then
            echo "FAIL: the monkey's shell stood still at $step (seed $seed), even after SIGCHLD" >&2
            # The shell's children hold the test's output open, and ctest waits for it to close.
            kill -STOP "$shell" 2>/dev/null
            kill_tree "$shell"
            kill -9 "$GAME_PID" 2>/dev/null
            kill "$XVFB_PID" 2>/dev/null
            rm -rf "$work"
            return
        fi
    done
}

game_test_begin
xvfb_start || fail "could not start Xvfb"
make_texts
declare -A counts
game_start "$game"
progress "the start"
watch_the_shell $$ &
watchdog=$!
trap 'kill "$watchdog" 2>/dev/null; game_cleanup' EXIT
game_find_origin

for ((event = 1; event <= events; ++event)); do
    progress "event $event"
    still_running "after event $((event - 1)) (seed $seed)"
    look_at_windows
    case $OTHER_KIND in
    popup) xdotool key Escape; count "popup closed" ;;
    modal) modal_event ;;
    *)
        if [ $((event % 500)) -eq 0 ]; then
            expect_repaint_picture "after event $event (seed $seed)"
        fi
        main_event ;;
    esac
done

progress "closing the open windows"
close_everything
expect_repaint_picture "after the monkey (seed $seed)"
# Still answering: a new game, and a click on an empty cell that the computer answers.
progress "the last click"
new_game_by_menu
wait_for_still_picture "after a new game (seed $seed)"
analyse
cell=""
for ((y = 0; y < board; ++y)); do
    for ((x = 0; x < board; ++x)); do
        [[ " $X_CELLS $O_CELLS " == *" $x,$y "* ]] || { cell="$x,$y"; break 2; }
    done
done
pieces_before=$(wc -w <<<"$X_CELLS $O_CELLS")
click_cell "${cell%,*}" "${cell#*,}"
deadline=$((SECONDS + VORNU_WAIT_SECONDS))
until analyse && [ "$(wc -w <<<"$X_CELLS $O_CELLS")" -ge $((pieces_before + 2)) ]; do
    still_running "after the last click (seed $seed)"
    [ "$SECONDS" -lt "$deadline" ] ||
        fail "the game did not answer a click after the monkey within $VORNU_WAIT_SECONDS s (seed $seed)"
done
expect_repaint_picture "after the last click (seed $seed)"
progress "Kilép"
quit_by_menu
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with code $GAME_STATUS after \"Kilép\" (seed $seed)"
expect_no_sanitizer_report "(seed $seed)"
summary=$(for kind in "${!counts[@]}"; do echo "${counts[$kind]} $kind"; done | sort -rn | paste -sd, | sed 's/,/, /g')
# The figures go to the output and to monkey.summary beside the test, for the test command.
echo "monkey: passed, $events events with seed $seed: $summary" | tee "$PWD/monkey.summary"
