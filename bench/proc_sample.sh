# Shell functions that read a running process's costs from /proc; meant to be sourced.

# CPU time of all the process's threads so far, in nanoseconds (the scheduler's own account).
cpu_ns() {
    local total=0 t on _
    for t in /proc/"$1"/task/*/schedstat; do
        read -r on _ < "$t" 2>/dev/null || continue
        total=$((total + on))
    done
    echo "$total"
}

# Times the process's threads have been woken up or preempted so far.
switches() {
    awk '/ctxt_switches/ { n += $2 } END { print n + 0 }' /proc/"$1"/task/*/status 2>/dev/null
}

# The most resident memory the process has had, in KiB.
peak_kib() {
    awk '/^VmHWM/ { print $2 }' /proc/"$1"/status
}

# Shared libraries mapped into the process (plugins included).
library_count() {
    grep -oE '/[^ ]+\.so(\.[0-9.]+)?$' /proc/"$1"/maps | sort -u | wc -l
}

# Whether the process has loaded Mesa's software OpenGL (swrast) and LLVM with it.
loads_software_gl() {
    if grep -q 'swrast_dri\.so' /proc/"$1"/maps; then echo yes; else echo no; fi
}

# Over the next $2 seconds: "CPU_PERCENT WAKEUPS_PER_S X_CPU_PERCENT" for process $1 and the X
# server $3, CPU as a share of one core.
cpu_window() {
    local pid=$1 seconds=$2 xpid=$3 c0 s0 x0 c1 s1 x1
    c0=$(cpu_ns "$pid") s0=$(switches "$pid") x0=$(cpu_ns "$xpid")
    sleep "$seconds"
    c1=$(cpu_ns "$pid") s1=$(switches "$pid") x1=$(cpu_ns "$xpid")
    awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v x=$((x1 - x0)) -v t="$seconds" \
        'BEGIN { printf "%.2f %.1f %.2f\n", c / (t * 1e7), s / t, x / (t * 1e7) }'
}

# Waits until process $1 uses less than 1 ms of CPU in a second (at most $2 seconds); prints the
# seconds waited.
wait_until_quiet() {
    local pid=$1 limit=$2 waited=0 c0 c1
    while ((waited < limit)); do
        c0=$(cpu_ns "$pid")
        sleep 1
        waited=$((waited + 1))
        c1=$(cpu_ns "$pid")
        if (((c1 - c0) < 1000000)); then
            echo "$waited"
            return 0
        fi
    done
    echo "$waited"
    return 1
}

# Ends process $1 (not a child of this shell) and waits until it is gone.
end_process() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 50); do
        [[ -e /proc/$pid ]] || return 0
        # A zombie waits for its parent; it costs nothing any more.
        [[ $(awk '{ print $3 }' /proc/"$pid"/stat 2>/dev/null) == Z ]] && return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}

# The median of the numbers on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
