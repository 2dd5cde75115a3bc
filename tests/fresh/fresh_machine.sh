#!/usr/bin/env bash
# Tries the README's two set-up commands, its command that builds the Windows program and its
# command that builds the web page, as a newcomer would: on a fresh, minimal Debian 12
# (bookworm) and on a fresh, minimal Debian 13 (trixie) (debootstrap trees with git and
# ca-certificates and nothing else), in a clone of the commit under test, with an empty
# environment. Each command runs in a tree of its own, so that what apt downloads and installs
# for it is what a fresh machine needs for it alone.
#
#   the test command must pass;
#   the play command must install and build, and then end as a start without a display ends:
#   one line that says so, and status 1;
#   the Windows command must build the program and its zip, and name both with their sizes;
#   the web command must build zuka.html and the folder, and name both with their sizes.
#
# Usage: tests/fresh/fresh_machine.sh [--release NAME]... [COMMIT] [FOLDER]
#   NAME    a Debian release to try (bookworm and trixie by default), one after the other
#   COMMIT  what to clone (HEAD by default)
#   FOLDER  where the trees are made (build-fresh/ by default); emptied first, removed after
# Needs root (debootstrap, chroot, mounts), as CI has; elsewhere it goes through sudo. The
# package mirror and the apt sources are the machine's own (tests/fresh/tree.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/tree.sh
source "$root/tests/fresh/tree.sh"
tree_start "$0" "$@"

releases=()
while [[ "${1:-}" == --release ]]; do
    releases+=("$2")
    shift 2
done
((${#releases[@]} > 0)) || releases=(bookworm trixie)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(readlink -f "${2:-$root/build-fresh}")
started=$(date +%s)
tree_label="fresh machine"

tree_setup "$work" "$commit"
say "mirror $tree_mirror (from this machine's apt sources), commit $commit"
if [[ -n "$(git -C "$root" status --porcelain)" && "${1:-HEAD}" == HEAD ]]; then
    say "note: the work tree has uncommitted changes; the test runs the commit, without them"
fi

# Packages installed in TREE, one "name size-in-KiB" a line.
installed() { dpkg-query --admindir="$1/var/lib/dpkg" -W -f='${db:Status-Abbrev} ${Package} ${Installed-Size}\n' | awk '$1 == "ii" { print $2, $3 }' | sort; }

# Runs command $2 in a copy of the base tree $base named $1 and prints what it cost; its output
# goes to $work/$release-$1.log. Sets status.
run_in_fresh_tree() {
    local name=$1 command=$2 tree=$work/$release-$1 log=$work/$release-$1.log before after_list
    local seconds cached_before added kib debs t0
    cp -a "$base" "$tree"
    tree_enter "$tree"
    before=$(installed "$tree")
    # debootstrap leaves the base system's packages in apt's cache; only new ones count.
    cached_before=$(find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f\n' | sort)
    say "$name: $command"
    t0=$SECONDS
    status=0
    tree_run "$tree" "$command" "$log" || status=$?
    seconds=$((SECONDS - t0))
    after_list=$(installed "$tree")
    added=$(comm -13 <(echo "$before") <(echo "$after_list") | wc -l)
    kib=$(comm -13 <(echo "$before") <(echo "$after_list") | awk '{ s += $2 } END { print s + 0 }')
    debs=$(find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f %s\n' |
        sort | join -v 1 - <(echo "$cached_before") | awk '{ s += $2 } END { printf "%.0f", s / 1e6 }')
    say "$name: status $status after $((seconds / 60)) min $((seconds % 60)) s"
    grep -E '^(Need to get|After this operation)' "$log" | sed "s/^/$tree_label: $name: apt: /" || true
    say "$name: $added packages installed, $((kib / 1024)) MiB by dpkg's count; $debs MB of packages downloaded"
    tree_release "$tree"
    rm -rf --one-file-system "$tree"
}

# begin_in_fresh_tree NAME COMMAND: run_in_fresh_tree in the background, what it prints held
# back; end_in_fresh_tree NAME waits for it, prints that and sets status (125 if the run ended
# before it could tell the command's).
declare -A _beside=()
begin_in_fresh_tree() {
    local name=$1
    # Known here too, so that the cleanup at exit releases the tree whatever becomes of the run.
    _trees+=("$work/$release-$name")
    rm -f "$work/$release-$name.status"
    (
        run_in_fresh_tree "$@"
        echo "$status" >"$work/$release-$name.status"
    ) >"$work/$release-$name.report" 2>&1 &
    _beside[$name]=$!
}
end_in_fresh_tree() {
    local name=$1
    wait "${_beside[$name]}" || true
    cat "$work/$release-$name.report"
    status=$(cat "$work/$release-$name.status" 2>/dev/null || echo 125)
}

# Tries the commands on a fresh tree of $release; sets release_ok to false if one misbehaves.
try_release() {
    local commands play_status test_status last_line ok=true
    base=$work/$release-base
    tree_base "$release" "$base"
    say "Debian $(cat "$base/etc/debian_version")"

    # The two set-up commands, as the README gives them: the indented command lines of its
    # Set-up section, the play command first.
    mapfile -t commands < <(awk '/^## /{ inside = ($0 == "## Set-up") } inside && /^    [^ ]/ { sub(/^    /, ""); print }' \
        "$base/root/zuka/README.md")
    ((${#commands[@]} == 2)) || fail "the README's Set-up section has ${#commands[@]} commands, not 2"

    # The command of the section on Windows, the first indented line there.
    local windows windows_status
    windows=$(awk '/^## /{ inside = ($0 == "## The game on Windows") } inside && /^    [^ ]/ { sub(/^    /, ""); print; exit }' \
        "$base/root/zuka/README.md")
    [[ -n "$windows" ]] || fail "the README's section on Windows names no command"
    # The command of the section on the browser, the first indented line there.
    local web web_status
    web=$(awk '/^## /{ inside = ($0 == "## The game in a browser") } inside && /^    [^ ]/ { sub(/^    /, ""); print; exit }' \
        "$base/root/zuka/README.md")
    [[ -n "$web" ]] || fail "the README's section on the browser names no command"

    # The play command, the Windows command and the web command run side by side, each in its
    # tree: none plays by the clock, and each one's waits on apt and dpkg overlap the others'
    # compiling. The test command runs its end-to-end tests, which do, and so runs after them,
    # alone.
    begin_in_fresh_tree play "${commands[0]}"
    begin_in_fresh_tree windows "$windows"
    begin_in_fresh_tree web "$web"
    end_in_fresh_tree play
    play_status=$status
    last_line=$(tail -n 1 "$work/$release-play.log")
    end_in_fresh_tree windows
    windows_status=$status
    end_in_fresh_tree web
    web_status=$status
    run_in_fresh_tree test "${commands[1]}"
    test_status=$status
    rm -rf --one-file-system "$base"

    grep -E '^[0-9]+% tests passed|^Total Test time|tests failed out of' "$work/$release-test.log" |
        sed "s/^/$tree_label: test: /" || true
    if [[ $play_status -ne 1 || "$last_line" != "zuka: no display to show the window on"* ]]; then
        echo "$tree_label: the play command did not end as a start without a display does" \
            "(status $play_status); the end of its output:" >&2
        tail -n 40 "$work/$release-play.log" >&2
        ok=false
    fi
    if [[ $test_status -ne 0 ]]; then
        echo "$tree_label: the test command failed (status $test_status); the end of its output:" >&2
        tail -n 80 "$work/$release-test.log" >&2
        ok=false
    fi
    grep -E '^The (program|zip): ' "$work/$release-windows.log" | sed "s/^/$tree_label: windows: /" || true
    if [[ $windows_status -ne 0 ]] ||
        ! grep -q '^The program: .*zuka\.exe ([0-9]* bytes)$' "$work/$release-windows.log" ||
        ! grep -q '^The zip: .*zuka-.*-windows-x64\.zip ([0-9]* bytes)$' "$work/$release-windows.log"; then
        echo "$tree_label: the Windows command did not build the program and its zip" \
            "(status $windows_status); the end of its output:" >&2
        tail -n 40 "$work/$release-windows.log" >&2
        ok=false
    fi
    grep -E '^web: ' "$work/$release-web.log" | sed "s/^/$tree_label: /" || true
    if [[ $web_status -ne 0 ]] ||
        ! grep -q '^web: .*/zuka\.html ([0-9]* bytes)$' "$work/$release-web.log" ||
        ! grep -q '^web: .*/zuka/ ([0-9]* bytes)$' "$work/$release-web.log"; then
        echo "$tree_label: the web command did not build the page and its folder" \
            "(status $web_status); the end of its output:" >&2
        tail -n 40 "$work/$release-web.log" >&2
        ok=false
    fi
    release_ok=$ok
}

failed=()
for release in "${releases[@]}"; do
    tree_label="fresh machine: $release"
    try_release
    $release_ok || failed+=("$release")
done
tree_label="fresh machine"
if ((${#failed[@]} > 0)); then
    fail "the commands misbehaved on ${failed[*]}"
fi
say "the four commands behaved as the README says on ${releases[*]}, in $(($(date +%s) - started)) s in all"
