# Shell functions to run the game on a private Xvfb server; meant to be sourced by scripts that
# run in an empty environment of their own (see clean_environment below).
# start_xvfb sets DISPLAY; stop_xvfb ends the server and everything started with start_program.

_xvfb_pid=""
_program_pids=()
_desktop_home=""

# Runs the calling script again in an empty environment, unless it already runs in one: no
# locale, home, display or Qt setting it was started with can change what it sees. Call it
# first thing, as `clean_environment "$0" "$@"`. What the script needs, it sets itself.
clean_environment() {
    [[ -v ZUKA_CLEAN_ENVIRONMENT ]] && return 0
    exec env -i ZUKA_CLEAN_ENVIRONMENT=1 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash "$@"
}

# Prints a display number that no X server on this machine holds. A chroot has a /tmp of its
# own but shares the machine's abstract sockets, which /proc/net/unix lists.
_free_display() {
    local n
    for ((n = ${1:-64}; n < 1000; ++n)); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]] &&
            ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
            echo "$n"
            return 0
        fi
    done
    return 1
}

# start_xvfb [WIDTHxHEIGHT]: a 24-bit screen, 1024x768 unless given.
start_xvfb() {
    local size=${1:-1024x768} fdfile display=63 tries
    _desktop_home=$(mktemp -d)
    # Qt wants a private runtime folder; a fresh one keeps runs apart.
    mkdir -m 700 "$_desktop_home/runtime"
    fdfile=$(mktemp)
    # Another server may take the chosen number first; then the next free one is tried.
    for _ in 1 2 3 4 5; do
        display=$(_free_display $((display + 1))) || break
        # -displayfd reports the number once the server accepts clients. -noreset keeps the
        # server as it is when its last client leaves: a reset refuses the clients that connect
        # meanwhile, such as a program started just as a window search disconnects.
        Xvfb ":$display" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
            3>"$fdfile" 2>/dev/null &
        _xvfb_pid=$!
        tries=0
        while [[ ! -s "$fdfile" ]] && kill -0 "$_xvfb_pid" 2>/dev/null && ((tries++ < 200)); do
            sleep 0.05
        done
        if [[ -s "$fdfile" ]]; then
            rm -f "$fdfile"
            # The script's own X clients (xdotool, xprop, screenshots) use the same server and
            # folders as the programs it starts.
            export DISPLAY=":$display" HOME="$_desktop_home" XDG_RUNTIME_DIR="$_desktop_home/runtime"
            return 0
        fi
        kill "$_xvfb_pid" 2>/dev/null || true
        wait "$_xvfb_pid" 2>/dev/null || true
        _xvfb_pid=""
    done
    rm -f "$fdfile"
    echo "Xvfb did not start" >&2
    return 1
}

# start_program [NAME=VALUE...] PROGRAM [ARGUMENTS...]: starts a program on the server in the
# background, with nothing in its environment but the server, a private home and runtime
# folder, Qt's X11 platform and the settings given. Sets program_pid.
start_program() {
    local settings=()
    while [[ "$1" == *=* ]]; do
        settings+=("$1")
        shift
    done
    env -i PATH="$PATH" HOME="$_desktop_home" XDG_RUNTIME_DIR="$_desktop_home/runtime" \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${settings[@]}" "$@" &
    program_pid=$!
    _program_pids+=("$program_pid")
}

# Prints the id of the window that process $1 maps, waiting up to 20 s for it. Looked up by the
# process, not by the title, which a search in a locale without UTF-8 cannot match.
wait_for_window() {
    local id=""
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "process $1 mapped no window" >&2
    return 1
}

stop_xvfb() {
    local pid
    for pid in "${_program_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    _program_pids=()
    if [[ -n "$_xvfb_pid" ]]; then
        kill "$_xvfb_pid" 2>/dev/null || true
        wait "$_xvfb_pid" 2>/dev/null || true
        _xvfb_pid=""
    fi
    if [[ -n "$_desktop_home" && "$_desktop_home" == /tmp/* ]]; then
        rm -rf "$_desktop_home"
        _desktop_home=""
    fi
}
