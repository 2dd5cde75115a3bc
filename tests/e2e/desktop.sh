#!/usr/bin/env bash
# Plays the real window under the desktops most players run, both on Wayland: GNOME (a headless
# gnome-shell) and KDE Plasma (KWin, showing its screen on Xvfb). It checks what the test under
# sway checks (the window and its playfield, an empty well before Start, Space on the focused
# Start button, two pairs steered with the arrows and the keypad and read back from the screen,
# no trace left), then plays on to "GAME OVER!" and starts again with Space, and reads the
# window's frame: on GNOME one that looks like GNOME's own windows (mutter's, for a window
# through Xwayland, or Qt's Adwaita decoration), not bradient's grey bar with its small corners
# and no shadow; on KDE Breeze's.
#
# Usage: desktop.sh SETTING ZUKA HELPERS [FOLDER], where SETTING is
#   gnome  gnome-shell --headless on a virtual monitor, driven with zuka_gnome_bus
#   kde    kwin_wayland with Xwayland and Breeze, showing its screen on a private Xvfb, driven
#          with zuka_fake_input
# HELPERS is the folder of those helpers and zuka_probe, and FOLDER, if given, receives the
# last screenshot as SETTING.png, or all of them in SETTING-failed/ when the test fails.
# Needs what `tools/setup.sh desktops` installs; tools/desktops.sh builds and runs both.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$here/../../tools/xvfb.sh"
clean_environment "$0" "$@"

setting=$1
zuka=$(readlink -f "$2")
helpers=$(readlink -f "$3")
probe=$helpers/zuka_probe
keep_in=${4:-}
# The playfield shows the top-left 210 x 360 of the first background until Start.
first_picture=$here/../../res/JPEG1.jpg
title="ＺＵＫＡ"
app_id=org.zuka_game.Zuka
scale=1
case $setting in
gnome | kde) ;;
*)
    echo "desktop.sh: unknown setting $setting" >&2
    exit 2
    ;;
esac

shots=$(mktemp -d)
keep_shots=false
fail() {
    echo "e2e ($setting): $*" >&2
    keep_shots=true
    exit 1
}

# ---- The session: an unprivileged user, its runtime folder, its buses -------------------------
# gnome-shell will not run as root, and neither should KWin; as root the test runs the desktop,
# the game and the tools as a user of its own, made for the test and removed after it.
test_user=zuka-desktop
made_user=false
runtime=""
# The process ids this test starts, each ended by its id when it ends.
started=()

# Waits up to 30 s for the command to succeed.
wait_for() {
    for _ in $(seq 1 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Starts a program in the background as the user, its output in $runtime/NAME.log, and writes
# down its process id, by which it and what it starts are ended.
start_as_user() {
    local name=$1
    shift
    local vars=(PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" "$@")
    if [[ $(id -u) -eq 0 ]]; then
        setpriv --reuid="$test_user" --regid="$test_user" --clear-groups env -i "${vars[@]}" \
            >"$runtime/$name.log" 2>&1 &
    else
        env -i "${vars[@]}" >"$runtime/$name.log" 2>&1 &
    fi
    started+=($!)
}

session_start() {
    make_test_user
    # Xwayland's sockets go there; a machine makes it at boot, a fresh tree may lack it.
    if [[ ! -d /tmp/.X11-unix && $(id -u) -eq 0 ]]; then
        mkdir -m 1777 /tmp/.X11-unix
    fi
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    # The game and the helpers are copied where the user may run them: the game carries its
    # pictures inside.
    cp "$zuka" "$runtime/zuka"
    local helper
    for helper in "$@"; do
        cp "$helpers/zuka_$helper" "$runtime/$helper"
    done
    mkdir -p "$runtime/.local/share/applications" "$runtime/.config"
    [[ $(id -u) -eq 0 ]] && chown -R "$test_user:$test_user" "$runtime"
    return 0
}

# Every process started, and every one they started in turn (the session bus's services, the
# compositor's Xwayland), by id.
process_tree() {
    local pid child
    for pid in "$@"; do
        [[ -d /proc/$pid ]] || continue
        echo "$pid"
        for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
            process_tree "$child"
        done
    done
}

session_stop() {
    local tree pid left
    mapfile -t tree < <(process_tree "${started[@]}")
    # The game and the compositor first, so that they end as they would at a log-out; then
    # whatever is left of what they started.
    [[ -n "${program_pid:-}" ]] && { kill "$program_pid" 2>/dev/null || true; }
    [[ -n "${compositor_pid:-}" ]] && { kill "$compositor_pid" 2>/dev/null || true; }
    for _ in $(seq 1 50); do
        left=false
        for pid in "${tree[@]}"; do
            [[ -d /proc/$pid ]] && left=true
        done
        $left || break
        sleep 0.1
    done
    for pid in "${tree[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    sleep 0.2
    for pid in "${tree[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    # The X server that shows KWin's screen, once KWin has left it.
    stop_xvfb
    # A process of the user that left the tree (a daemon) is still the test's; it is named, and
    # ended by its id.
    if [[ $(id -u) -eq 0 ]] && id "$test_user" >/dev/null 2>&1; then
        for pid in $(pgrep -u "$test_user" || true); do
            echo "e2e ($setting): process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) outlived its parent; ended" >&2
            kill -9 "$pid" 2>/dev/null || true
        done
    fi
    if [[ -n "$runtime" && "$runtime" == /tmp/* ]]; then
        rm -rf "$runtime"
    fi
    if $made_user; then
        userdel "$test_user" 2>/dev/null || true
    fi
    return 0
}

finish() {
    local status=$?
    if ((status != 0)) && [[ -n "$runtime" ]]; then
        for log in "$runtime"/*.log; do
            [[ -f "$log" ]] || continue
            echo "e2e ($setting): the end of $(basename "$log"):" >&2
            tail -n 15 "$log" >&2
        done
    fi
    session_stop
    if $keep_shots; then
        # Beside the passing run's picture too, where a fresh tree that is removed after the
        # run hands them out.
        if [[ -n "$keep_in" ]]; then
            rm -rf "${keep_in:?}/$setting-failed"
            mkdir -p "$keep_in" && cp -r "$shots" "$keep_in/$setting-failed"
        fi
        echo "e2e ($setting): the screenshots are in $shots" >&2
    else
        rm -rf "$shots"
    fi
}
trap finish EXIT
# Ended from outside (a time limit), it still ends what it started.
trap 'exit 143' TERM INT

# Linux key codes, which both desktops take from a test: mutter's remote desktop and KWin's fake
# input send them through the seat's keymap, with its Num Lock.
declare -A keycode=(
    [Escape]=1 [Tab]=15 [space]=57 [Num_Lock]=69 [Left]=105 [Right]=106 [Up]=103 [Down]=108
    [KP_2]=80 [KP_4]=75 [KP_5]=76 [KP_6]=77
)
# Sends keys, each one "NAME" (pressed and released), "+NAME", "-NAME", or "@MILLISECONDS".
# A key is held for 20 ms, but on a busy machine the compositor may pass its release on half a
# second late, and a key held that long repeats: a second drop, say, of the pair that comes in
# next. Both sessions turn key repeat off, as a player may.
send_keys() {
    local step steps=() name prefix
    for step in "$@"; do
        prefix=""
        name=$step
        if [[ $step == @* ]]; then
            steps+=("$step")
            continue
        fi
        if [[ $step == [+-]* ]]; then
            prefix=${step:0:1}
            name=${step:1}
        fi
        [[ -n "${keycode[$name]:-}" ]] || fail "no key code for $name"
        steps+=("$prefix${keycode[$name]}")
    done
    "${setting}_keys" "${steps[@]}"
}

# Where the field is: the top-left corner of the first background on the screen.
find_field() {
    local place
    place=$("$probe" find "$1" "$first_picture" 210 360) ||
        fail "the playfield's first picture does not show ($1)"
    read -r field_left field_top <<<"$place"
}

# The frame above the window's inside, read from screenshot $1: sets bar_height, bar_colour,
# corner (the radius of its top-left corner in pixels), separator (a line under the bar) and
# shadow.
read_frame() {
    local words
    read -r -a words <<<"$("$probe" frame "$1" $((field_left - 32)) $((field_top - 72)))"
    bar_height=${words[1]}
    bar_colour=${words[3]}
    corner=${words[5]}
    separator=${words[7]}
    shadow=${words[9]}
    echo "e2e ($setting): the frame: ${words[*]}"
}

# ---- GNOME --------------------------------------------------------------------------------------
# Qt's Adwaita decoration, where it is installed, keeps the window native; without it the game
# goes through Xwayland, where mutter frames it.
adwaita_installed() {
    find /usr/lib -path '*/qt6/plugins/wayland-decoration-client/libadwaita.so' -print -quit |
        grep -q .
}

gnome_bus() { as_user DBUS_SESSION_BUS_ADDRESS="$session_bus" "$runtime/gnome_bus" "$@"; }
gnome_keys() { gnome_bus keys "$@"; }
gnome_grab() {
    gnome_bus shot "$runtime/shot.png" || fail "the shell took no screenshot"
    cp "$runtime/shot.png" "$1"
}
# The shell's line for the game's window: title, X11 (1) or Wayland (0), focus, width, height,
# WM_CLASS, desktop entry.
gnome_window() { gnome_bus windows | awk -F '\t' -v t="$title" '$1 == t' | head -n 1; }

gnome_start() {
    session_start gnome_bus
    # The shell wants a system bus; a private one does.
    cat >"$runtime/system-bus.conf" <<EOC
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$runtime/system-bus</listen>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
EOC
    # Settings from a file of the user's, not dconf's database: no banner (the shell's note that
    # screen locking needs GDM would cover the window), no animations to wait for, and no key
    # repeat (see send_keys).
    mkdir -p "$runtime/.config/glib-2.0/settings"
    cat >"$runtime/.config/glib-2.0/settings/keyfile" <<EOC
[org/gnome/desktop/notifications]
show-banners=false

[org/gnome/desktop/interface]
enable-animations=false

[org/gnome/desktop/peripherals/keyboard]
repeat=false
EOC
    # The game's desktop entry, by which the shell names its window and finds its icon.
    sed "s|^Exec=.*|Exec=$runtime/zuka|" "$here/../../packaging/$app_id.desktop" \
        >"$runtime/.local/share/applications/$app_id.desktop"
    [[ $(id -u) -eq 0 ]] && chown -R "$test_user:$test_user" "$runtime"
    start_as_user system-bus dbus-daemon --config-file="$runtime/system-bus.conf" --nofork
    wait_for test -S "$runtime/system-bus" || fail "the system bus did not start"
    # shellcheck disable=SC2016 # expanded by the session's shell
    start_as_user shell DBUS_SYSTEM_BUS_ADDRESS="unix:path=$runtime/system-bus" \
        GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
        dbus-run-session -- sh -c 'echo $$ >"$0/shell.pid" && echo "$DBUS_SESSION_BUS_ADDRESS" >"$0/session-bus" && exec gnome-shell --headless --wayland --virtual-monitor 1024x768' "$runtime"
    wait_for test -s "$runtime/session-bus" || fail "the session bus did not start"
    session_bus=$(cat "$runtime/session-bus")
    compositor_pid=$(cat "$runtime/shell.pid")
    wait_for test -S "$runtime/wayland-0" || fail "gnome-shell made no Wayland display"
    # The shell answers once it runs.
    wait_for gnome_bus windows || fail "gnome-shell did not come up"
    local x_display
    x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$runtime/shell.log" | head -n 1)
    [[ -n "$x_display" ]] || fail "gnome-shell named no X display for Xwayland"
    # It opens in the overview, as at login; Escape closes it.
    sleep 1
    send_keys Escape
    sleep 1

    # The game, as the shell starts it from its menu: with both displays, as a GNOME session
    # on Wayland sets them.
    # shellcheck disable=SC2016 # expanded by that shell
    start_as_user zuka DBUS_SESSION_BUS_ADDRESS="$session_bus" WAYLAND_DISPLAY=wayland-0 \
        DISPLAY="$x_display" XAUTHORITY="$(find "$runtime" -maxdepth 1 -name '.mutter-Xwaylandauth.*' -print -quit)" \
        XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
        sh -c 'echo $$ >"$0.pid" && exec "$0"' "$runtime/zuka"
    wait_for test -s "$runtime/zuka.pid"
    program_pid=$(cat "$runtime/zuka.pid")
    wait_for gnome_window || fail "the game showed no window"
    sleep 1
    local window words client
    window=$(gnome_window)
    IFS=$'\t' read -r -a words <<<"$window"
    echo "e2e ($setting): the shell's window: ${words[*]}"
    client=${words[1]}
    gnome_grab "$shots/window.png"
    find_field "$shots/window.png"
    read_frame "$shots/window.png"
    # The screen tells the frames apart. Bradient's is a grey bar with corners of 3 pixels, no
    # line under it and no shadow. Mutter's, round an X11 window, has corners of 8 pixels and a
    # shadow. Qt's Adwaita is a white bar with corners of 12 pixels and a grey line under it; it
    # leaves room round the window for a shadow but draws none.
    if [[ $client == 1 ]]; then
        if ((corner < 7)) || [[ $shadow != yes ]]; then
            fail "the frame round the X11 window is not mutter's: corner $corner, shadow $shadow ($shots/window.png)"
        fi
    elif ((corner < 8)) || [[ $bar_colour != ffffff || $separator != yes ]]; then
        fail "the window's own frame is not Adwaita's: corner $corner, bar $bar_colour, line under it $separator ($shots/window.png)"
    fi
    if adwaita_installed; then
        [[ $client == 0 ]] || fail "with Qt's Adwaita decoration installed, the game went through Xwayland"
    else
        [[ $client == 1 ]] || fail "the game runs natively on Wayland, where it wears bradient's frame, not through Xwayland"
    fi
    [[ ${words[2]} == 1 ]] || fail "the game's window did not take the focus"
    [[ ${words[6]} == "$app_id.desktop" ]] ||
        fail "the shell matched the window to '${words[6]}', not to the game's desktop entry"
}
gnome_stop() { session_stop; }

# ---- KDE Plasma ---------------------------------------------------------------------------------
kde_keys() { as_user WAYLAND_DISPLAY=wayland-0 "$runtime/fake_input" "$@"; }
# KWin shows its screen in a window on a private X server, whose screen it fills.
kde_grab() { "$probe" grab "$1" || fail "no screenshot of the X server that shows KWin's screen"; }
kwin_call() {
    as_user DBUS_SESSION_BUS_ADDRESS="$session_bus" gdbus call --session --dest org.kde.KWin "$@"
}
# KWin's own account of the game's window, from a script run inside it, whose print goes to
# KWin's log: class, frame (x, y, width, height), inside (the same), no border, active, title.
kde_queries=0
kde_window() {
    local name=zuka-query-$((kde_queries += 1))
    cat >"$runtime/$name.js" <<EOJ
// KWin 6 (Debian 13) calls the list windowList, KWin 5 (Debian 12) clientList.
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
    const w = windows[i];
    if (w.pid == $program_pid) {
        const f = w.frameGeometry, b = w.bufferGeometry;
        print("$name", w.resourceClass, f.x, f.y, f.width, f.height, b.x, b.y, b.width, b.height,
              w.noBorder, w.active, w.caption);
    }
}
EOJ
    kwin_call --object-path /Scripting --method org.kde.kwin.Scripting.loadScript \
        "$runtime/$name.js" "$name" >/dev/null
    kwin_call --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null
    for _ in $(seq 1 20); do
        grep -m 1 "js: $name " "$runtime/kwin.log" | sed "s/^js: $name //" | grep . && break
        sleep 0.1
    done
    kwin_call --object-path /Scripting --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
}

kde_start() {
    session_start fake_input
    # The installed KWin carries a file capability (cap_sys_resource) that a container may not
    # grant; a copy has none and runs the same.
    cp "$(command -v kwin_wayland)" "$runtime/kwin_wayland"
    # KWin offers its fake-input protocol only to a program whose desktop entry asks for it.
    cat >"$runtime/.local/share/applications/zuka-fake-input.desktop" <<EOD
[Desktop Entry]
Type=Application
Name=zuka fake input
Exec=$runtime/fake_input
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
EOD
    # No key repeat (see send_keys).
    cat >"$runtime/.config/kcminputrc" <<EOC
[Keyboard]
KeyRepeat=nothing
EOC
    # KWin finds that entry through KDE's index of applications, which lists only what a menu
    # of applications takes in. Debian 12's KDE libraries bring a menu; Debian 13's leave it to
    # Plasma's workspace, which a KWin alone lacks, so the session brings one that takes all.
    mkdir -p "$runtime/.config/menus"
    cat >"$runtime/.config/menus/applications.menu" <<EOM
<Menu>
  <Name>Applications</Name>
  <DefaultAppDirs/>
  <Include><All/></Include>
</Menu>
EOM
    [[ $(id -u) -eq 0 ]] && chown -R "$test_user:$test_user" "$runtime"
    # KWin draws its screen in a window on a private X server rather than in memory (--virtual),
    # and the screenshots are of that server. Without a GPU's render node KWin 6 (Debian 13)
    # composites with QPainter, where it offers no screenshots of its own: their interface
    # (org.kde.KWin.ScreenShot2, which spectacle calls) belongs to an effect that needs OpenGL.
    # KWin 5.27 (Debian 12) is driven the same way.
    start_xvfb 1024x768 || fail "Xvfb did not start"
    local screen=$DISPLAY
    # shellcheck disable=SC2016 # expanded by the session's shell
    start_as_user kwin XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland \
        dbus-run-session -- sh -c 'echo $$ >"$1/kwin.pid" && echo "$DBUS_SESSION_BUS_ADDRESS" >"$1/session-bus" && exec "$1/kwin_wayland" --x11-display "$2" --width 1024 --height 768 --xwayland' sh "$runtime" "$screen"
    wait_for test -s "$runtime/session-bus" || fail "the session bus did not start"
    session_bus=$(cat "$runtime/session-bus")
    compositor_pid=$(cat "$runtime/kwin.pid")
    wait_for test -S "$runtime/wayland-0" || fail "KWin made no Wayland display"
    wait_for kwin_call --object-path /KWin --method org.kde.KWin.currentDesktop ||
        fail "KWin did not come up"
    # KWin's Xwayland: the X socket that the user's server made, not the one KWin shows on.
    local x_display="" socket owner=$test_user
    [[ $(id -u) -eq 0 ]] || owner=$(id -un)
    for _ in $(seq 1 100); do
        socket=$(find /tmp/.X11-unix -maxdepth 1 -user "$owner" -name 'X*' ! -name "X${screen#:}" \
            -print -quit 2>/dev/null || true)
        [[ -n "$socket" ]] && break
        sleep 0.1
    done
    [[ -n "$socket" ]] || fail "KWin started no Xwayland"
    x_display=:${socket##*/X}

    # shellcheck disable=SC2016 # expanded by that shell
    start_as_user zuka DBUS_SESSION_BUS_ADDRESS="$session_bus" WAYLAND_DISPLAY=wayland-0 \
        DISPLAY="$x_display" XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland \
        sh -c 'echo $$ >"$0.pid" && exec "$0"' "$runtime/zuka"
    wait_for test -s "$runtime/zuka.pid"
    program_pid=$(cat "$runtime/zuka.pid")
    wait_for kde_window || fail "the game showed no window"
    sleep 1
    local words
    read -r -a words <<<"$(kde_window)"
    ((${#words[@]} >= 12)) || fail "KWin told nothing of the game's window"
    echo "e2e ($setting): KWin's window: ${words[*]}"
    # KWin names a Wayland window's class after its app id, an X11 one's after its WM_CLASS.
    [[ ${words[0]} == "$app_id" ]] ||
        fail "the window's class is ${words[0]}, not the app id $app_id: not a native Wayland window"
    [[ ${words[11]} == "$title" ]] || fail "the window is titled '${words[11]}', not $title"
    [[ ${words[10]} == true ]] || fail "the game's window is not active"
    [[ ${words[9]} == false ]] || fail "KWin gave the window no frame"
    # The decoration KWin draws, and a title bar above the inside.
    kwin_call --object-path /KWin --method org.kde.KWin.supportInformation |
        grep -q 'Decoration\\n==========\\nPlugin: org.kde.breeze\\n' ||
        fail "KWin's decoration is not Breeze"
    field_left=$((words[5] + 32))
    field_top=$((words[6] + 72))
    kde_grab "$shots/window.png"
    local shown
    shown=$("$probe" find "$shots/window.png" "$first_picture" 210 360) ||
        fail "the playfield's first picture does not show ($shots/window.png)"
    [[ $shown == "$field_left $field_top" ]] ||
        fail "the playfield shows at $shown, not inside the window KWin reports at $field_left $field_top"
    read_frame "$shots/window.png"
    # Breeze 6 (Debian 13) draws a darker line along the frame's top, above the bar.
    local frame_top=$((words[6] - words[2]))
    ((bar_height == frame_top || bar_height == frame_top - 1)) ||
        fail "the title bar on the screen is $bar_height pixels, KWin's frame $frame_top"
    ((corner >= 3)) || fail "the frame's corner is square, not Breeze's ($shots/window.png)"
}
kde_stop() { session_stop; }

# ---- The play -----------------------------------------------------------------------------------
backend=$setting
# With no pointer, Start is pressed from the keyboard. The window takes the keyboard when it
# appears, and Qt then gives the focus to the first control in the tab order, the Start button.
# Tab goes round the two controls that take the focus, so twice it comes back to Start, and
# Space presses it.
press_start() { send_keys Tab @50 Tab @50 space; }
key() { send_keys "$@"; }
release() { send_keys "+$1" "-$1"; }
for b in gnome kde; do
    eval "${b}_press_start() { press_start; }; ${b}_key() { key \"\$@\"; }; ${b}_release() { release \"\$1\"; }"
done

# shellcheck source=steps.sh
source "$here/steps.sh"

"${backend}_start"
# Num Lock on: the keypad's digits, as the README says they work.
send_keys Num_Lock
keypad_right=KP_6
keypad_down=KP_2
# A key reaches the game some tenths of a second after the screenshot it was chosen on, and a
# game that ends meanwhile would take a Down on the Start button as a move of the focus to the
# score box, where Space then types. The keypad's 2 drops the pair as Down does, and the button
# ignores it.
drop_key=$keypad_down
play_two_pairs
echo "e2e ($setting): the pair shifted, turned and dropped as steered, and left no trace"
play_to_game_over
echo "e2e ($setting): played on to GAME OVER!, and Space started a new game"
if [[ -n "$keep_in" ]]; then
    mkdir -p "$keep_in"
    rm -rf "${keep_in:?}/$setting-failed"
    cp "$shots/second.png" "$keep_in/$setting.png"
fi
echo "e2e ($setting): passed"
