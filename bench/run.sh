#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/, runs them all without a screen (median of
# 5 repetitions) and prints one table, each figure beside its target.
# Usage: bash bench/run.sh [extra Google Benchmark options, e.g. --benchmark_filter=Tick]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh" bench
bash "$root/bench/build.sh" > /dev/null

json=$root/build-bench/bench_results.json
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/zuka_bench" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json "$@" > /dev/null 2>&1

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo);" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "times are CPU time of the benchmark's thread, median of 5 repetitions"
echo
# Google Benchmark's JSON has one field a line; each benchmark's fields close with "}". A
# benchmark timed by hand (manual_time) puts its thread's CPU time into real_time; the others
# measure it in cpu_time.
awk '
    function human(us) {
        if (us < 1) return sprintf("%.0f ns", us * 1000)
        if (us < 1000) return sprintf("%.2f us", us)
        return sprintf("%.3f ms", us / 1000)
    }
    /^ *"benchmarks"/ { inside = 1; next }
    !inside { next }
    /^ *"[a-z_]+": / {
        line = $0
        sub(/^ *"/, "", line)
        key = line; sub(/".*/, "", key)
        value = line; sub(/^[^:]*: */, "", value); sub(/,$/, "", value); gsub(/"/, "", value)
        field[key] = value
        next
    }
    /^ *}/ {
        name = field["name"]
        if (field["aggregate_name"] == "median") {
            manual = name ~ /manual_time/
            sub(/_median$/, "", name)
            sub(/\/manual_time/, "", name)
            t = manual ? field["real_time"] : field["cpu_time"]
            unit = field["time_unit"]
            us = t * (unit == "ns" ? 0.001 : unit == "ms" ? 1000 : unit == "s" ? 1e6 : 1)
            target = "-"; verdict = ""
            if (name == "FallingTick") { target = "< 20 us"; verdict = us < 20 ? "met" : "MISSED" }
            if (name == "CostliestLanding") { target = "< 1 ms"; verdict = us < 1000 ? "met" : "MISSED" }
            extra = ""
            n = split("pumps group pixels_written cleared wall_us", keys, " ")
            for (k = 1; k <= n; ++k) {
                if (keys[k] in field) {
                    v = field[keys[k]] + 0
                    extra = extra sprintf(" %s=%s", keys[k], keys[k] == "wall_us" ? sprintf("%.1f", v) : v)
                }
            }
            printf "%-26s %12s   %-8s %-7s%s\n", name, human(us), target, verdict, extra
        }
        delete field
    }
' "$json" | {
    printf '%-26s %12s   %-8s %-7s%s\n' benchmark time target verdict " counters"
    cat
}
echo
echo "raw results: $json"
