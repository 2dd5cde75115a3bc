#!/usr/bin/env bash
# The end-to-end tests under GNOME and KDE Plasma, both on Wayland (tests/e2e/desktop.sh): installs
# what they need (tools/setup.sh desktops, which the README's test command does not), builds the
# game and the tests' helpers into build-test/, as the test command configures it, and plays the
# real window under a headless gnome-shell and then under KWin, which shows its screen on Xvfb,
# one after the other, with nothing beside them. Their last screenshots stay in
# build-test/e2e-shots/.
#
# Usage: tools/desktops.sh [--release NAME]
#   --release NAME  runs the same on a fresh, minimal Debian tree of that release (debootstrap,
#                   as tests/fresh/ makes them) holding a clone of HEAD, and prints what apt
#                   downloaded there; needs root, as CI has (elsewhere it goes through sudo)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ "${1:-}" == --release ]]; then
    release=$2
    # shellcheck source=../tests/fresh/tree.sh
    source "$root/tests/fresh/tree.sh"
    tree_start "$0" "$@"
    tree_label="desktops on $release"
    work=$root/build-desktops
    # The whole output, kept after the tree is removed, in a build folder that git leaves out.
    log=$root/build-test/desktops-$release.log
    mkdir -p "$root/build-test"
    tree_setup "$work" "$(git -C "$root" rev-parse HEAD)"
    tree=$work/$release
    tree_base "$release" "$tree"
    say "Debian $(cat "$tree/etc/debian_version"), commit $tree_commit"
    cached=$(find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f\n' | sort)
    tree_enter "$tree"
    t0=$SECONDS
    status=0
    tree_run "$tree" "bash tools/desktops.sh" "$log" || status=$?
    seconds=$((SECONDS - t0))
    grep -E '^(Need to get|After this operation)' "$log" | sed "s/^/$tree_label: apt: /" || true
    mb=$(find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f %s\n' | sort |
        join -v 1 - <(echo "$cached") | awk '{ s += $2 } END { printf "%.0f", s / 1e6 }')
    say "$mb MB of packages downloaded"
    grep -E '^e2e|^desktops:' "$log" | sed "s/^/$tree_label: /" || true
    rm -rf "$root/build-test/e2e-shots-$release"
    if [[ -d "$tree/root/zuka/build-test/e2e-shots" ]]; then
        mkdir -p "$root/build-test"
        cp -r "$tree/root/zuka/build-test/e2e-shots" "$root/build-test/e2e-shots-$release"
    fi
    say "status $status after $((seconds / 60)) min $((seconds % 60)) s (whole output in $log)"
    ((status == 0)) || tail -n 60 "$log" >&2
    exit "$status"
fi

build=$root/build-test
bash "$root/tools/setup.sh" desktops
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS
cmake --build "$build" -j"$(nproc)" --target zuka zuka_probe zuka_gnome_bus zuka_fake_input
failed=()
for setting in gnome kde; do
    t0=$SECONDS
    status=0
    # A desktop that hangs ends the test, which then ends all it started.
    timeout --signal=TERM --kill-after=30 300 bash "$root/tests/e2e/desktop.sh" "$setting" \
        "$build/zuka" "$build/tests/e2e" "$build/e2e-shots" || status=$?
    echo "desktops: $setting: status $status after $((SECONDS - t0)) s"
    ((status == 0)) || failed+=("$setting")
done
if ((${#failed[@]} > 0)); then
    echo "desktops: failed under ${failed[*]}" >&2
    exit 1
fi
echo "desktops: 2 passed, 0 failed"
