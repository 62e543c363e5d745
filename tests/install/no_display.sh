#!/usr/bin/env bash
# Started where it cannot open a window, the game says why in one line of
# its own, "vornu: ...", and ends with status 1: no abort, no core file.
#
#   no_display.sh COMMAND session
#       no DISPLAY and no WAYLAND_DISPLAY; and a WAYLAND_DISPLAY whose
#       socket is not there, with no X
#   no_display.sh COMMAND plugin
#       a Wayland session without X, its compositor a headless weston, where
#       Qt has no Wayland platform: the line names qt6-wayland. Where Qt's
#       Wayland plugin is installed, Qt's platform plugin folder is replaced,
#       in a mount namespace of the game's own, by one holding every other
#       platform plugin.
#
# COMMAND is the installed command, called vornu. The game runs with Qt's
# platform chosen as on a user's machine (QT_QPA_PLATFORM unset). Exits with
# 77 (skipped) where the plugin case cannot be set up: no weston, or Qt's
# Wayland plugin installed and no mount namespace to be had.
set -uo pipefail

readonly command=$1 mode=$2
launch=()
work=$(mktemp -d)
chmod 700 "$work"
WESTON_PID=""
cleanup() {
    [ -z "$WESTON_PID" ] || { kill "$WESTON_PID" 2>/dev/null; wait "$WESTON_PID" 2>/dev/null; }
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
skip() {
    echo "skipped: $*"
    exit 77
}

# Runs the game in a folder of its own with core files allowed, the
# environment less the display variables and Qt's platform, and the further
# variables $2... set; the case is called $1. It must print exactly one line,
# which starts "vornu: " and holds the text $EXPECTED, and end with status 1
# leaving no core file. The array launch, where set, is the command the game
# is started through.
expect_refusal() {
    local name=$1 status
    shift
    local dir=$work/$name
    mkdir -p "$dir"
    (
        cd "$dir" && ulimit -c unlimited &&
            exec env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
                -u QT_QPA_PLATFORM "$@" "${launch[@]}" "$command" >"$dir/out" 2>"$dir/err" </dev/null
    )
    status=$?
    local err
    err=$(cat "$dir/err")
    [ "$status" -eq 1 ] || fail "$name: status $status, not 1; it said: $err"
    [ "$(wc -l <"$dir/err")" -eq 1 ] && [[ $err == "vornu: "*"$EXPECTED"* ]] ||
        fail "$name: said '$err', not one line 'vornu: ...$EXPECTED...'"
    [ ! -s "$dir/out" ] || fail "$name: wrote to standard output: $(cat "$dir/out")"
    if compgen -G "$dir/core*" >/dev/null; then
        fail "$name: left a core file"
    fi
    [ "$failures" -gt 0 ] || echo "$name: $err (status $status)"
}

[ "$(basename "$command")" = vornu ] || { echo "the command must be called vornu: $command" >&2; exit 2; }

case $mode in
session)
    EXPECTED="needs a graphical session"
    expect_refusal "no-display" XDG_RUNTIME_DIR="$work"
    expect_refusal "no-runtime-folder" -u XDG_RUNTIME_DIR
    expect_refusal "missing-wayland-socket" XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=vornu-no-such-socket
    expect_refusal "wayland-session-without-socket" XDG_RUNTIME_DIR="$work" XDG_SESSION_TYPE=wayland
    ;;
plugin)
    command -v weston >/dev/null || skip "needs weston"
    # Qt's platform plugins, where a Qt of Debian installed them.
    platforms=$(find /usr/lib -path '*/qt6/plugins/platforms' -type d 2>/dev/null | head -n 1)
    [ -n "$platforms" ] || { echo "FAIL: no folder of Qt 6 platform plugins under /usr/lib" >&2; exit 1; }
    if compgen -G "$platforms/libqwayland*" >/dev/null; then
        # The same folder without the Wayland plugins, in the game's own
        # mount namespace.
        unshare --mount --propagation private true 2>/dev/null ||
            skip "Qt's Wayland plugin is installed and no private mount namespace can be made (as in a chroot)"
        mkdir "$work/platforms"
        for plugin in "$platforms"/*; do
            [[ $(basename "$plugin") == libqwayland* ]] || ln -s "$plugin" "$work/platforms/"
        done
        launch=(unshare --mount --propagation private
            sh -c 'mount --bind "$0" "$1" && exec "$2"' "$work/platforms" "$platforms")
    fi
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket=vornu-no-plugin --use-pixman --idle-time=0 \
        --log="$work/weston.log" </dev/null >/dev/null 2>&1 &
    WESTON_PID=$!
    deadline=$((SECONDS + 30))
    until [ -S "$work/runtime/vornu-no-plugin" ]; do
        kill -0 "$WESTON_PID" 2>/dev/null || skip "weston did not start: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"
        [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: weston made no socket within 30 s" >&2; exit 1; }
        sleep 0.05
    done
    EXPECTED="qt6-wayland"
    expect_refusal "wayland-without-plugin" XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=vornu-no-plugin
    ;;
*)
    echo "usage: no_display.sh COMMAND session|plugin" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
