#!/usr/bin/env bash
# Plays two pairs in the real window on a real display server: presses Start, steers with real
# key events, reads the landed blocks back from the screen and checks that nothing the pairs
# passed over kept a trace of them.
#
# Usage: play.sh SETTING ZUKA PROBE [FOLDER], where SETTING is
#   bare      an X server without a window manager
#   openbox   an X server with openbox: a framed window that takes the focus when clicked
#   scale2    an X server, with Qt scaling the window by 2
#   scale1.5  an X server, with Qt scaling the window by 1.5
#   wayland   a headless sway, the game a native Wayland client, Start pressed from the keyboard
#   wine, wine-openbox, wine-scale2, wine-scale1.5
#             the Windows program ZUKA (zuka.exe) under Wine on an X server, bare, under openbox,
#             and with Windows' display scaling at 200 % and 150 %; each plays on to GAME OVER!
#             too
# and FOLDER, if given, receives the last screenshot as SETTING.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$here/../../tools/xvfb.sh"
clean_environment "$0" "$@"

setting=$1
zuka=$(readlink -f "$2")
probe=$(readlink -f "$3")
# Where the last screenshot of a passing run is kept, if given.
keep_in=${4:-}
# The window's title, as the UTF-8 bytes it must carry whatever the locale.
title="ＺＵＫＡ"
app_id=org.zuka_game.Zuka

shots=$(mktemp -d)
keep_shots=false
scale=1
wine=false
case $setting in
bare | openbox) ;;
scale2) scale=2 ;;
scale1.5) scale=1.5 ;;
wayland) ;;
wine | wine-openbox) wine=true ;;
wine-scale2)
    wine=true
    scale=2
    ;;
wine-scale1.5)
    wine=true
    scale=1.5
    ;;
*)
    echo "play.sh: unknown setting $setting" >&2
    exit 2
    ;;
esac

fail() {
    echo "e2e ($setting): $*" >&2
    keep_shots=true
    exit 1
}

# Screen pixels from window pixels, as Qt places them at the scale.
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }

# ---- X11 ----------------------------------------------------------------------------------------
x11_start() {
    # A window scaled by 2 needs more than 1024 x 768.
    start_xvfb 1600x1200
    if [[ $setting == *openbox ]]; then
        start_program openbox --config-file "$here/openbox-rc.xml"
        # A window manager owns the screen once it names itself on the root window.
        for _ in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
    fi
    if $wine; then
        wine_start
    else
        local settings=()
        [[ $scale != 1 ]] && settings+=("QT_SCALE_FACTOR=$scale")
        start_program "${settings[@]}" "$zuka"
        window=$(wait_for_window "$program_pid") || fail "the game mapped no window"
    fi
    # Where the window's inside lies on the screen, also when a window manager has framed it.
    local x y
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
    field_left=$((x + $(scaled 32)))
    field_top=$((y + $(scaled 72)))

    local name class
    name=$(xdotool getwindowname "$window")
    [[ "$name" == "$title" ]] ||
        fail "the window is titled '$name' ($(od -An -tx1 <<<"$name")), not $title"
    # Desktops match the window to its menu entry through the class (StartupWMClass); Wine
    # names it after the program's file.
    class=$(xprop -id "$window" WM_CLASS)
    local program_class='"zuka"'
    $wine && program_class='"zuka.exe"'
    [[ "$class" == *"$program_class"* ]] || fail "the window's $class does not name $program_class"
    if [[ $setting == *openbox ]]; then
        local extents
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
        [[ "$extents" =~ =\ [0-9]+,\ [0-9]+,\ ([0-9]+), ]] && ((BASH_REMATCH[1] > 0)) ||
            fail "openbox gave the window no frame with a title bar: $extents"
    fi
}

x11_press_start() {
    # This window manager gives a new window no focus of its own accord, so the click must.
    if [[ $setting == *openbox ]] && [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; then
        fail "the window had the focus before it was clicked"
    fi
    xdotool mousemove --window "$window" "$(scaled 69)" "$(scaled 36)" click 1
    if [[ $setting == *openbox ]]; then
        for _ in $(seq 1 20); do
            [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] && return 0
            sleep 0.05
        done
        fail "the window did not take the focus when clicked"
    fi
}

x11_key() { xdotool key "$@"; }
x11_release() { xdotool keydown "$1" keyup "$1"; }
x11_grab() { "$probe" grab "$1"; }
x11_stop() { stop_xvfb; }

# ---- Wine ---------------------------------------------------------------------------------------
# The Windows program runs through tools/wine_run.sh on this script's X server, with the Wine
# prefix of the build folder it was built in, which the unit tests there use too. At 200 % Wine
# reports 192 pixels per inch, at 150 % 144, as Windows does, and the program scales itself.
wine_start() {
    local dpi=()
    [[ $scale != 1 ]] && dpi=(--dpi "$(awk -v s="$scale" 'BEGIN { printf "%d", 96 * s }')")
    start_program bash "$here/../../tools/wine_run.sh" --home "$(dirname "$zuka")/wine" \
        --on-display "${dpi[@]}" "$zuka"
    # Wine's process is not the runner's, so the window is found by the class Wine gives it.
    window=""
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --class '^zuka\.exe$' 2>/dev/null | head -n1 || true)
        [[ -n "$window" ]] && break
        kill -0 "$program_pid" 2>/dev/null || fail "Wine ended before the game showed a window"
        sleep 0.1
    done
    [[ -n "$window" ]] || fail "the game mapped no window under Wine"
}

# ---- Wayland ------------------------------------------------------------------------------------
# sway will not run as root; as root the test runs the compositor, the game and the tools as an
# unprivileged user of its own, made for the test and removed after it.
test_user=zuka-e2e
made_user=false
runtime=""
sway_pid=""

wayland_start() {
    make_test_user
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    # The game is copied where the user may run it: it carries its pictures inside.
    cp "$zuka" "$runtime/zuka"
    cat >"$runtime/sway.config" <<EOF
output HEADLESS-1 resolution 1024x768 position 0 0
xwayland disable
EOF
    [[ $(id -u) -eq 0 ]] && chown -R "$test_user:$test_user" "$runtime"
    as_user WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$runtime/sway.config" >"$runtime/sway.log" 2>&1 &
    sway_pid=$!
    local socket=""
    for _ in $(seq 1 100); do
        socket=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
        [[ -n "$socket" && -S "$runtime/wayland-1" ]] && break
        sleep 0.1
    done
    [[ -n "$socket" ]] || { cat "$runtime/sway.log" >&2; fail "sway did not start"; }
    wayland=(WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$socket")
    # Qt chooses its platform itself: with a Wayland display it must run natively. The shell
    # that becomes the game writes down its process id, by which the window is found.
    # shellcheck disable=SC2016 # expanded by that shell
    as_user "${wayland[@]}" sh -c 'echo $$ >"$0.pid" && exec "$0"' "$runtime/zuka" \
        >"$runtime/zuka.log" 2>&1 &
    # sway first lays a new window out without a frame, and adds its title bar and borders once
    # the client asks for server-side decorations, as Qt does; the window's place on the screen
    # is read after that.
    local node="" border=""
    for _ in $(seq 1 100); do
        program_pid=$(cat "$runtime/zuka.pid" 2>/dev/null || true)
        if [[ -n "$program_pid" ]]; then
            node=$(as_user "${wayland[@]}" swaymsg -t get_tree |
                jq -c ".. | objects | select(.pid? == $program_pid)" 2>/dev/null || true)
            border=$(jq -r .border <<<"$node")
            [[ $border == normal ]] && break
        fi
        sleep 0.1
    done
    [[ -n "$node" ]] || { cat "$runtime/zuka.log" >&2; fail "the game showed no window"; }
    [[ $border == normal ]] || fail "sway gave the window no frame of its own: its border is $border"
    [[ $(jq -r .shell <<<"$node") == xdg_shell ]] ||
        fail "the game runs through $(jq -r .shell <<<"$node"), not natively on Wayland"
    [[ $(jq -r .app_id <<<"$node") == "$app_id" ]] ||
        fail "the window's app id is $(jq -r .app_id <<<"$node"), not $app_id"
    [[ $(jq -r .name <<<"$node") == "$title" ]] ||
        fail "the window is titled '$(jq -r .name <<<"$node")', not $title"
    field_left=$(($(jq '.rect.x + .window_rect.x' <<<"$node") + 32))
    field_top=$(($(jq '.rect.y + .window_rect.y' <<<"$node") + 72))
}

# Each wtype makes a keyboard of its own; sway drops a key sent the moment the keyboard is
# made, so every wtype waits a little first.
wtype_keys() { as_user "${wayland[@]}" wtype -s 150 "$@"; }
# With no pointer, Start is pressed from the keyboard. The window takes the keyboard when it
# appears, and Qt then gives the focus to the first control in the tab order, the Start button.
# Tab goes round the two controls that take the focus, so twice it comes back to Start, and
# Space presses it.
wayland_press_start() { wtype_keys -k Tab -s 50 -k Tab -s 50 -k space; }
wayland_key() {
    local k args=()
    for k in "$@"; do
        args+=(-k "$k" -s 20)
    done
    wtype_keys "${args[@]}"
}
wayland_release() { wtype_keys -P "$1" -p "$1"; }
wayland_grab() {
    as_user "${wayland[@]}" grim "$runtime/shot.png"
    cp "$runtime/shot.png" "$1"
}

wayland_stop() {
    [[ -n "$program_pid" ]] && { kill "$program_pid" 2>/dev/null || true; }
    [[ -n "$sway_pid" ]] && { kill "$sway_pid" 2>/dev/null || true; }
    wait 2>/dev/null || true
    # Whatever the user still runs ends with the test.
    if [[ $(id -u) -eq 0 ]] && id "$test_user" >/dev/null 2>&1; then
        pkill -u "$test_user" || true
    fi
    if [[ -n "$runtime" && "$runtime" == /tmp/* ]]; then
        rm -rf "$runtime"
    fi
    if $made_user; then
        userdel "$test_user" 2>/dev/null || true
    fi
    return 0
}

# ---- The play -----------------------------------------------------------------------------------
backend=x11
[[ $setting == wayland ]] && backend=wayland
program_pid=""
finish() {
    "${backend}_stop"
    if $keep_shots; then
        echo "e2e ($setting): the screenshots are in $shots" >&2
    else
        rm -rf "$shots"
    fi
}
trap finish EXIT

# shellcheck source=steps.sh
source "$here/steps.sh"

"${backend}_start"
# The keypad's keys for the second pair: on X11 the keypad sends its arrows (Num Lock off), on
# Wayland its digits (Num Lock on): Qt reports the keypad differently on each.
keypad_right=KP_Right
keypad_down=KP_Down
if [[ $backend == wayland ]]; then
    keypad_right=KP_6
    keypad_down=KP_2
fi
play_two_pairs
last=second
if $wine; then
    play_to_game_over
    last=over
fi
if [[ -n "$keep_in" ]]; then
    mkdir -p "$keep_in"
    cp "$shots/$last.png" "$keep_in/$setting.png"
fi
if $wine; then
    echo "e2e ($setting): the pair shifted, turned and dropped as steered, left no trace, and the game went on to GAME OVER! and began again"
else
    echo "e2e ($setting): the pair shifted, turned and dropped as steered, and left no trace"
fi
