# Shell functions to run the game on a private Xvfb server; meant to be sourced.
# start_xvfb sets DISPLAY; stop_xvfb ends the server and everything started with start_program.

_xvfb_pid=""
_program_pids=()

start_xvfb() {
    local fdfile
    # Qt wants a private runtime folder; a fresh one keeps runs apart.
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    fdfile=$(mktemp)
    # -displayfd picks a free display number and reports it once the server accepts clients.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
    _xvfb_pid=$!
    local tries=0
    while [[ ! -s "$fdfile" ]]; do
        sleep 0.05
        tries=$((tries + 1))
        if ((tries > 200)); then
            echo "Xvfb did not start" >&2
            return 1
        fi
    done
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
}

# Starts a program on the server in the background.
start_program() {
    QT_QPA_PLATFORM=xcb "$@" &
    _program_pids+=("$!")
}

# Prints the id of the first window named $1, waiting up to 20 s for it to be mapped.
wait_for_window() {
    local id=""
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window named $1 appeared" >&2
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
    if [[ -n "${XDG_RUNTIME_DIR:-}" && "$XDG_RUNTIME_DIR" == /tmp/* ]]; then
        rm -rf "$XDG_RUNTIME_DIR"
    fi
}
