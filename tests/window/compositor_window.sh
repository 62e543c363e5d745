#!/usr/bin/env bash
# Starts a Wayland compositor of its own, with a private runtime folder and
# socket, and runs the Wayland window tests under it on Qt's Wayland
# platform:
#
#   compositor_window.sh weston|sway|mutter|kwin TESTS [GTEST ARGUMENTS...]
#
# weston headless; sway headless, as the unprivileged user nobody (it
# refuses to run as root); mutter headless on a session bus of its own, its
# virtual monitor of twice the standard screen's pixels set to a scale of 2
# through org.gnome.Mutter.DisplayConfig, as GNOME's settings panel does;
# KWin on its virtual platform, started from a copy of its program without
# the file capability that a sandbox may refuse. Each is skipped (77) where
# it is not installed or cannot start here.
#
# The client's side of the protocol is logged. Every top-level window must
# have told the compositor its whole size (on a compositor that draws the
# decorations, without them) as its smallest and as its largest, so that
# the compositor offers no maximize where it can leave it out; a window of
# fixed size still takes the larger size a compositor names
# and keeps its contents at their own size inside it, and in the normal
# state, which every test leaves it in, it is at its own size again, the
# last that it committed, whatever size the compositor suggests; and every
# frame it committed was drawn at the window geometry the compositor had for
# it then. Where the compositor
# offers server-side decorations every window must have asked for them, and
# got them, so that it has one title bar. The compositor's process id is
# handed to the tests (VORNU_COMPOSITOR_PID), which stop it for a while as a
# busy machine does.
#
# VORNU_SCALE=1.25 (sway and mutter) runs the compositor's output at that
# scale, its mode the standard screen's size times the scale (mutter with
# its experimental scale-monitor-framebuffer, as GNOME's fractional
# scaling); the tests are skipped where the compositor offers no fractional
# scale (wp_fractional_scale_manager_v1: Debian 12's sway 1.7 has none) or
# Qt does not take it (Qt 6.4 draws at the next whole scale).
#
# VORNU_OUTPUT_SCALES=2,1 (mutter) gives the compositor two outputs of
# twice the standard screen's pixels each, side by side at those scales,
# with mutter nested in a private Xvfb, as GNOME with two monitors; their
# names are not told where mutter offers wl_output before version 4. Every
# top-level window must then fit each output it shows on.
#
# VORNU_SPLIT=1 (sway) opens a terminal first and splits its tile
# vertically, so that each window of the tests comes up beside it, where a
# tile would be smaller than the window; every frame a window draws must
# then be of its own size.
#
# VORNU_RUNS (default 1) runs the tests that many times, each under a
# compositor of its own; VORNU_BUSY_CORES=N runs them on the last N
# processors this script may use while stress-ng keeps those same
# processors busy, as on a loaded machine, where races between the
# compositor's requests and the game's drawing show.
set -uo pipefail

readonly compositor=$1
readonly tests=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/standard_screen.sh"

work=$(mktemp -d)
# sway runs as nobody, who must reach its runtime folder inside.
chmod 755 "$work"
COMPOSITOR_PID=""
BUS_PID=""
XVFB_STARTED=""
STRESS_PID=""
SPLIT_PID=""
TESTS_PID=""

source "$here/stop_process.sh"
if [ -n "${VORNU_OUTPUT_SCALES:-}" ]; then
    command -v Xvfb >/dev/null && command -v xdpyinfo >/dev/null ||
        { echo "skipped ($compositor): needs Xvfb and xdpyinfo"; exit 77; }
    had_locale=${LC_ALL+set} locale=${LC_ALL:-}
    source "$here/xvfb_session.sh"
    # Its X tools want UTF-8; the tests keep the caller's locale.
    if [ -n "$had_locale" ]; then export LC_ALL=$locale; else unset LC_ALL; fi
fi

stop_compositor() {
    stop_process "$SPLIT_PID"
    SPLIT_PID=""
    # A test may have left it stopped.
    [ -z "$COMPOSITOR_PID" ] || kill -CONT "$COMPOSITOR_PID" 2>/dev/null
    stop_process "$COMPOSITOR_PID"
    COMPOSITOR_PID=""
    if [ -n "$XVFB_STARTED" ]; then
        stop_process "$XVFB_STARTED"
        XVFB_STARTED=""
    fi
    if [ -n "$BUS_PID" ]; then
        kill "$BUS_PID" 2>/dev/null # started with --fork: not a child to wait for
        BUS_PID=""
    fi
}

cleanup() {
    stop_process "$TESTS_PID"
    stop_process "$STRESS_PID"
    stop_compositor
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL ($compositor): $*" >&2
    local kept="$PWD/${compositor}_window_protocol.log"
    [ -s "$work/protocol.log" ] && cp "$work/protocol.log" "$kept" &&
        echo "the client's side of the protocol: $kept" >&2
    [ -s "$work/compositor.log" ] &&
        printf -- '--- the compositor'"'"'s log:\n%s\n' "$(tail -n 20 "$work/compositor.log")" >&2
    exit 1
}

skip() {
    echo "skipped ($compositor): $*"
    exit 77
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "needs $tool"
    done
}

# What each compositor needs, which states it offers a window, and how the
# tests read its screen.
case $compositor in
weston)
    need weston weston-screenshooter
    export VORNU_WINDOW_STATES=maximized,fullscreen VORNU_SCREENSHOT=weston-screenshooter
    # weston 14 (Debian 13) shows a window put on the full screen at the
    # size it configured but leaves it where it was, the panel still
    # shown and no black behind it; so it does with a bare xdg-shell client
    # that acks the configure and commits a buffer of that size. weston 10
    # (Debian 12) moves it to the screen's corner.
    weston_major=$(weston --version 2>/dev/null | sed -n 's/^weston \([0-9]*\)\..*/\1/p')
    [ "${weston_major:-0}" -ge 14 ] && export VORNU_FULLSCREEN_IN_PLACE=1
    ;;
sway)
    need sway grim setpriv
    # sway has no maximized state; a window of fixed size keeps its size in
    # a tile.
    export VORNU_WINDOW_STATES=fullscreen VORNU_SCREENSHOT="grim shot.png"
    ;;
mutter)
    need mutter dbus-daemon gdbus
    # No screenshot client works without GNOME's shell. mutter 43 gives a
    # window of one size the full screen at that size, mutter 48 at the
    # screen's.
    export VORNU_WINDOW_STATES=maximized VORNU_KEPT_STATES=fullscreen VORNU_SCREENSHOT=none
    ;;
kwin)
    need kwin_wayland dbus-daemon
    # KWin offers no maximize for a window of one size, and refuses to
    # maximize it.
    export VORNU_WINDOW_STATES=fullscreen VORNU_REFUSED_STATES=maximized VORNU_SCREENSHOT=none
    ;;
*)
    echo "unknown compositor: $compositor" >&2
    exit 2
    ;;
esac

# Waits up to 30 s (a loaded machine) for what "$@" checks, while the
# compositor runs.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + 30))
    until "$@"; do
        kill -0 "$COMPOSITOR_PID" 2>/dev/null || skip "$compositor ended at start-up: $(tail -n 3 "$work/compositor.log" | tr '\n' ' ')"
        [ "$SECONDS" -lt "$deadline" ] || fail "$what within 30 s"
        sleep 0.05
    done
}

socket_in_runtime() {
    local found
    found=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name "${1:-wayland-*}" -printf '%f\n' | head -n 1)
    [ -n "$found" ] && SOCKET=$found
}

start_weston() {
    cat >"$work/weston.ini" <<'INI'
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
    # Windows appear and go without fading, so that a screenshot shows them
    # as they are; --debug offers the screenshot protocol.
    weston --backend=headless-backend.so --socket="vornu-$$-$1" --config="$work/weston.ini" \
        --use-pixman --width="$VORNU_SCREEN_WIDTH" --height="$VORNU_SCREEN_HEIGHT" --idle-time=0 \
        --debug --log="$work/compositor.log" &
    COMPOSITOR_PID=$!
    local name="vornu-$$-$1"
    wait_for "weston did not start" eval 'socket_in_runtime "$name" &&
        grep -q "launching .*weston-desktop-shell" "$work/compositor.log"'
}

start_sway() {
    chown nobody:nogroup "$XDG_RUNTIME_DIR"
    # A headless output has no modes of its own: its size is a custom mode,
    # in device pixels.
    printf 'output * mode --custom %dx%d scale %s\n' "$device_width" "$device_height" "$scale" >"$work/sway.config"
    chmod 644 "$work/sway.config"
    setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH=/usr/bin:/bin HOME="$work" \
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway -c "$work/sway.config" >"$work/compositor.log" 2>&1 &
    COMPOSITOR_PID=$!
    wait_for "sway did not start" socket_in_runtime "wayland-*"
    # The tests need the standard screen; where the headless output cannot
    # take it (sway keeps 1280 x 720 when its renderer cannot allocate the
    # mode's buffers, as where /dev/shm is closed to nobody), sway cannot run
    # them here.
    local ipc
    ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
    [ -z "$ipc" ] || timeout 10 swaymsg -s "$ipc" -t get_outputs -r | tr -d ' \n' |
        grep -q "\"current_mode\":{\"width\":$device_width,\"height\":$device_height" ||
        skip "sway's headless output did not take the mode ${device_width}x$device_height"
}

# With VORNU_SPLIT=1, a terminal takes the workspace first and the next
# window goes beside it in a vertical split, in a tile of half the screen's
# height, smaller than the game's window.
start_split() {
    [ -n "${VORNU_SPLIT:-}" ] || return 0
    [ "$compositor" = sway ] || { echo "VORNU_SPLIT is for sway only" >&2; exit 2; }
    need weston-terminal swaymsg
    local ipc
    ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
    HOME="$work" WAYLAND_DISPLAY="$SOCKET" weston-terminal >>"$work/compositor.log" 2>&1 &
    SPLIT_PID=$!
    wait_for "the terminal did not show" eval \
        'timeout 10 swaymsg -s "$ipc" -t get_tree | grep -q "\"name\": \"Wayland Terminal\""'
    timeout 10 swaymsg -s "$ipc" splitv >>"$work/compositor.log" || fail "sway did not split the terminal's tile"
}

# A session bus of its own for the compositor and the calls made to it; the
# services it starts (dconf, which keeps the settings) keep to the private
# home the compositor is given.
start_bus() {
    HOME="$work" XDG_CONFIG_HOME="$work/config" dbus-daemon --session --fork --print-address=1 \
        --print-pid=1 >"$work/bus" ||
        skip "no session bus could be started"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
    BUS_PID=$(sed -n 2p "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

display_config() {
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig \
        --method "org.gnome.Mutter.DisplayConfig.$1" "${@:2}"
}

# Two monitors at the scales of VORNU_OUTPUT_SCALES, nested in a private X
# server large enough to show both.
start_mutter_outputs() {
    VORNU_SCREEN_WIDTH=3200 VORNU_SCREEN_HEIGHT=1700 xvfb_start || skip "no Xvfb could be started"
    XVFB_STARTED=$XVFB_PID
    HOME="$work" XDG_CONFIG_HOME="$work/config" MUTTER_DEBUG_NUM_DUMMY_MONITORS=2 \
        MUTTER_DEBUG_DUMMY_MODE_SPECS=$((2 * VORNU_SCREEN_WIDTH))x$((2 * VORNU_SCREEN_HEIGHT)) \
        MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$VORNU_OUTPUT_SCALES" \
        mutter --nested --wayland --no-x11 --wayland-display "vornu-$$-$1" \
        >"$work/compositor.log" 2>&1 &
    COMPOSITOR_PID=$!
    local name="vornu-$$-$1"
    wait_for "mutter did not start" eval 'socket_in_runtime "$name" &&
        display_config GetCurrentState >"$work/state" 2>/dev/null'
    unset DBUS_SESSION_BUS_ADDRESS DISPLAY
}

start_mutter() {
    start_bus
    if [ -n "${VORNU_OUTPUT_SCALES:-}" ]; then
        start_mutter_outputs "$1"
        return
    fi
    # At a scale of 2 the monitor has twice the standard screen's pixels; at
    # a fractional one its mode is the screen times the scale, and mutter
    # scales by a fraction with its experimental framebuffer scaling only.
    local monitor=$((2 * VORNU_SCREEN_WIDTH))x$((2 * VORNU_SCREEN_HEIGHT)) monitor_scale=2.0
    if [ "$scale" != 1 ]; then
        monitor=${device_width}x$device_height monitor_scale=$scale
        HOME="$work" XDG_CONFIG_HOME="$work/config" gsettings set org.gnome.mutter \
            experimental-features "['scale-monitor-framebuffer']" ||
            skip "mutter's experimental features could not be set"
    fi
    HOME="$work" XDG_CONFIG_HOME="$work/config" mutter --headless --wayland --no-x11 \
        --virtual-monitor "$monitor" --wayland-display "vornu-$$-$1" >"$work/compositor.log" 2>&1 &
    COMPOSITOR_PID=$!
    local name="vornu-$$-$1"
    wait_for "mutter did not start" eval 'socket_in_runtime "$name" &&
        display_config GetCurrentState >"$work/state" 2>/dev/null'
    # The monitor at its scale, with the serial, connector and mode of the
    # current state.
    local serial connector mode
    serial=$(sed -n 's/^(uint32 \([0-9]*\),.*/\1/p' "$work/state")
    connector=$(grep -o "(('[^']*'" "$work/state" | head -n 1 | cut -d"'" -f2)
    mode=$(grep -o "\[('[^']*'" "$work/state" | head -n 1 | cut -d"'" -f2)
    if ! display_config ApplyMonitorsConfig "$serial" 1 "[(0, 0, $monitor_scale, 0, true, [('$connector', '$mode', {})])]" "{}" \
        >/dev/null 2>"$work/apply.log"; then
        # A fractional scale only where mutter offers it for the mode.
        [ "$scale" = 1 ] || skip "$(mutter --version | head -n 1) does not take a scale of $scale: $(cat "$work/apply.log")"
        fail "mutter did not take a scale of $monitor_scale for $connector"
    fi
    wait_for "mutter did not report the scale of $monitor_scale" eval \
        'display_config GetCurrentState | grep -q "(0, 0, $monitor_scale,"'
    unset DBUS_SESSION_BUS_ADDRESS
}

start_kwin() {
    start_bus
    # The copy keeps a name that ends in kwin_wayland, which its platform
    # plugin checks.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
        "$work/kwin_wayland" --virtual --socket "vornu-$$-$1" --width "$device_width" \
        --height "$device_height" >"$work/compositor.log" 2>&1 &
    COMPOSITOR_PID=$!
    wait_for "KWin did not start" socket_in_runtime "vornu-$$-$1"
    unset DBUS_SESSION_BUS_ADDRESS
}

# KWin's outputs as kscreen-doctor lists them, without its colours.
kwin_outputs() {
    WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland kscreen-doctor --outputs 2>>"$work/compositor.log" |
        sed 's/\x1b\[[0-9;]*m//g'
}

# The virtual output at the scale, set as KDE's display settings set it
# (kscreen-doctor is a Wayland client of KWin's).
kwin_scale() {
    local output
    output=$(kwin_outputs | awk '$1 == "Output:" { print $3; exit }')
    [ -n "$output" ] || fail "kscreen-doctor lists no output of KWin's"
    WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland kscreen-doctor "output.$output.scale.$scale" \
        >>"$work/compositor.log" 2>&1 || fail "kscreen-doctor did not set the scale of $scale"
    wait_for "KWin did not take the scale of $scale for $output" eval \
        'kwin_outputs | grep -qx "[[:space:]]*Scale: $scale"'
}

# The output's scale and its size in device pixels.
readonly scale=${VORNU_SCALE:-1}
case $compositor:$scale in
*:1 | sway:* | mutter:*) ;;
kwin:*) need kscreen-doctor ;;
*)
    echo "VORNU_SCALE is for sway, mutter and KWin only" >&2
    exit 2
    ;;
esac
device_width=$(awk -v s="$scale" -v w="$VORNU_SCREEN_WIDTH" 'BEGIN { print w * s }')
device_height=$(awk -v s="$scale" -v h="$VORNU_SCREEN_HEIGHT" 'BEGIN { print h * s }')
readonly device_width device_height

# The compositor's name and version. KWin's is asked of the copy the test
# runs, which can be started where the installed program cannot.
compositor_version() {
    local program=$compositor
    [ "$compositor" != kwin ] || program=$work/kwin_wayland
    "$program" --version 2>&1 | head -n 1
}

# At a fractional scale, whether the compositor offers its fractional scale
# and Qt takes it: the tests' program, started to run none of its tests,
# connects and binds what its Wayland platform knows.
check_fractional_scale() {
    [ "$scale" != 1 ] || return 0
    timeout 60 env WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$tests" --gtest_filter=-* >/dev/null 2>"$work/probe.log"
    grep -q 'global([0-9]*, "wp_fractional_scale_manager_v1"' "$work/probe.log" ||
        skip "$(compositor_version) offers no fractional scale (wp_fractional_scale_manager_v1)"
    grep -q 'bind([0-9]*, "wp_fractional_scale_manager_v1"' "$work/probe.log" ||
        skip "this Qt's Wayland platform does not take the compositor's fractional scale (Qt 6.4 draws at the next whole scale)"
}

readonly runs=${VORNU_RUNS:-1}
busy=()
cores=""
if [ -n "${VORNU_BUSY_CORES:-}" ]; then
    need stress-ng taskset
    mapfile -t usable < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
        awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); ++c) print c }')
    cores=$(printf '%s\n' "${usable[@]: -$VORNU_BUSY_CORES}" | paste -sd,)
    # Bounded like everything else the test waits on or leaves running.
    stress-ng --cpu "$VORNU_BUSY_CORES" --taskset "$cores" --timeout 600 --quiet &
    STRESS_PID=$!
    busy=(taskset -c "$cores")
fi

# A run of the tests talks to the compositor all the time: its longest wait
# without a request or an event is the 30 s the tests give a last configure
# (ExpectNormalSize), and under load the gaps stay below 2 s. How long a run
# takes grows with the load (200 toggles at a scale of 2 in the sanitizer
# build took over 120 s beside other busy tests), so it is bounded by that
# traffic instead of by its time: a run whose protocol log has not grown for
# this long has stopped.
readonly stalled_seconds=60

# Waits until process $1 ends while it writes the protocol log $2; when the
# log stands still for stalled_seconds, ends the process and answers 1.
watch_protocol() {
    local pid=$1 log=$2 size last=-1 since=$SECONDS
    while kill -0 "$pid" 2>/dev/null; do
        size=$(stat -c %s "$log" 2>/dev/null || echo 0)
        if [ "$size" != "$last" ]; then
            last=$size since=$SECONDS
        elif [ $((SECONDS - since)) -ge "$stalled_seconds" ]; then
            stop_process "$pid"
            TESTS_PID=""
            return 1
        fi
        sleep 0.2
    done
}

run_once() {
    local run=$1
    shift
    export XDG_RUNTIME_DIR="$work/runtime-$run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    : >"$work/compositor.log"
    SOCKET=""
    "start_$compositor" "$run"
    start_split
    check_fractional_scale
    # KWin's output takes its scale once it runs.
    [ "$compositor" != kwin ] || [ "$scale" = 1 ] || kwin_scale

    # No session bus: the tests need none, and none is left running. The
    # tests may stop the compositor for a while, as a busy machine does.
    "${busy[@]}" env WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        DBUS_SESSION_BUS_ADDRESS=disabled: VORNU_COMPOSITOR_PID="$COMPOSITOR_PID" "$tests" "$@" \
        2>"$work/protocol.log" &
    TESTS_PID=$!
    watch_protocol "$TESTS_PID" "$work/protocol.log" ||
        fail "run $run: the tests stood still, nothing sent or received for $stalled_seconds s"
    wait "$TESTS_PID"
    local status=$?
    TESTS_PID=""
    if [ "$status" -ne 0 ]; then
        grep -E "error|fatal|Assertion" "$work/protocol.log" | grep -v "^\[" | tail -n 5 >&2
        grep -E "wl_display[@#]1\.error" "$work/protocol.log" >&2
        fail "run $run: the tests ended with code $status"
    fi

    # The size limits and the window geometry each top-level window sent.
    local report
    # In a split, whose tile the compositor suggests, every frame must be of
    # the window's own size.
    report=$(awk -v own_frames="${VORNU_SPLIT:-0}" -f "$here/protocol_log.awk" \
        -f "$here/toplevel_sizes.awk" "$work/protocol.log")
    [ -n "$report" ] || fail "no top-level window in the protocol log"
    echo "$report"
    if grep -v " own " <<<"$report" >/dev/null; then
        fail "a window told the compositor other size limits than its own size, ended at another size, or drew a frame at another size than its window geometry"
    fi
    # On several outputs, each window fits every output it shows on.
    if [ -n "${VORNU_OUTPUT_SCALES:-}" ]; then
        local fits
        fits=$(awk -f "$here/protocol_log.awk" -f "$here/outputs_fit.awk" "$work/protocol.log")
        [ -n "$fits" ] || fail "no top-level window entered an output"
        sort <<<"$fits" | uniq -c
        ! grep -q "^exceeds" <<<"$fits" || fail "a window does not fit the output it shows on"
    fi
    # Every top-level window names the game's desktop entry as its
    # application id, so that a dock shows the entry's name and icon for it.
    local app_id=io.github.vornu.Vornu toplevels named others decorated
    toplevels=$(grep -c "get_toplevel(" "$work/protocol.log")
    named=$(grep -c "set_app_id(\"$app_id\")" "$work/protocol.log")
    others=$(grep "set_app_id(" "$work/protocol.log" | grep -vc "set_app_id(\"$app_id\")")
    [ "$named" -eq "$toplevels" ] && [ "$others" -eq 0 ] ||
        fail "$named of $toplevels top-level windows name the application id $app_id, $others another"
    # One title bar: the compositor's where it offers to draw it (mode 2,
    # server side, for every window), else the toolkit's alone.
    decorated=$(grep -c "zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)" "$work/protocol.log")
    if grep -q 'global([0-9]*, "zxdg_decoration_manager_v1"' "$work/protocol.log"; then
        [ "$decorated" -ge "$toplevels" ] ||
            fail "$decorated of $toplevels top-level windows got the compositor's decorations"
        decoration="the compositor's title bar"
    else
        decoration="the toolkit's title bar"
    fi
    stop_compositor
    echo "$compositor window${VORNU_SCALE:+ at a scale of $scale}${VORNU_SPLIT:+ beside a terminal in a vertical split}${VORNU_OUTPUT_SCALES:+ on two outputs at scales $VORNU_OUTPUT_SCALES}: run $run of $runs passed ($toplevels top-level windows, each" \
        "of its own size, with $decoration and the application id $app_id)${cores:+ on busy processors $cores}"
}

for ((run = 1; run <= runs; ++run)); do
    run_once "$run" "$@"
done
