#!/usr/bin/env bash
# Tries the README's two set-up commands as a newcomer would: on a fresh, minimal Debian 12 (a
# debootstrap tree with git and ca-certificates and nothing else), in a clone of the commit
# under test, with an empty environment. Each command runs in a tree of its own, so that what
# apt downloads and installs for it is what a fresh machine needs for it alone.
#
#   the test command must pass;
#   the play command must install and build, and then end as a start without a display ends:
#   one line that says so, and status 1.
#
# Usage: tests/fresh/fresh_machine.sh [COMMIT] [FOLDER]
#   COMMIT  what to clone (HEAD by default)
#   FOLDER  where the trees are made (build-fresh/ by default); emptied first, removed after
# Needs root (debootstrap, chroot, mounts), as CI has; elsewhere it goes through sudo. The
# package mirror and the apt sources are the machine's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"
if [[ $(id -u) -ne 0 ]]; then
    exec sudo bash "$0" "$@"
fi

commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(readlink -f "${2:-$root/build-fresh}")
suite=bookworm
started=$(date +%s)

say() { echo "fresh machine: $*"; }
fail() {
    echo "fresh machine: $*" >&2
    exit 1
}

# ---- Clean-up, pass or fail ---------------------------------------------------------------------
trees=()
mounts_left() { findmnt -rn -o TARGET | grep -E "^$work(/|$)" || true; }

release_tree() {
    local tree=$1 pid
    # Whatever still runs inside (a server the tests left, a build) ends first.
    for pid in /proc/[0-9]*; do
        if [[ $(readlink "$pid/root" 2>/dev/null) == "$tree" ]]; then
            kill -9 "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    sleep 0.2
    local mount
    while read -r mount; do
        umount -R "$mount" 2>/dev/null || umount -R -l "$mount" 2>/dev/null || true
    done < <(findmnt -rn -o TARGET | grep -E "^$tree/" | sort -r)
}

work_in_memory=false
cleanup() {
    local status=$? tree left
    for tree in "${trees[@]}"; do
        release_tree "$tree"
    done
    if $work_in_memory; then
        umount "$work" 2>/dev/null || umount -l "$work" 2>/dev/null || true
    fi
    left=$(mounts_left)
    if [[ -n "$left" ]]; then
        # Removing the trees now would reach through the mounts into the machine's own files.
        echo "fresh machine: still mounted after the test, and so left in place:" >&2
        echo "$left" >&2
        exit 1
    fi
    rm -rf --one-file-system "$work"
    exit "$status"
}
trap cleanup EXIT

# ---- The package mirror, from the machine's own sources -----------------------------------------
# The first source of the suite's main component: one-line entries in *.list files, or deb822
# stanzas in *.sources files.
mirror_of_sources() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$f" ]] || continue
        awk -v suite="$suite" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) ++i; ++i }
                if ($(i + 1) == suite) { for (j = i + 2; j <= NF; ++j) if ($j == "main") { print $i; exit } }
            }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" ]] || continue
        awk -v suite="$suite" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") &&
                    (" " comps " ") ~ / main /) { split(uris, u, " "); print u[1]; found = 1; exit }
                types = suites = comps = uris = ""
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            { key = $1; sub(/:$/, "", key); $1 = ""; sub(/^ /, "") }
            key == "Types" { types = $0 } key == "Suites" { suites = $0 }
            key == "Components" { comps = $0 } key == "URIs" { uris = $0 }
            END { if (!found) flush() }' "$f"
    done
}
mirror=$(mirror_of_sources | head -n1)
[[ -n "$mirror" ]] || fail "no apt source of this machine offers $suite main"
say "mirror $mirror (from this machine's apt sources), commit $commit"

bash "$root/tools/setup.sh" fresh

# ---- The fresh tree -----------------------------------------------------------------------------
if [[ -n "$(mounts_left)" ]]; then
    fail "something is still mounted under $work from an earlier run"
fi
rm -rf --one-file-system "$work"
mkdir -p "$work"
# The trees come to about 4 GB. Where the memory allows, they are made in memory: unpacking and
# building go faster, and removing them is one unmount.
available_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
if ((available_kib > 10 * 1024 * 1024)); then
    mount -t tmpfs -o size=8G,mode=755 zuka-fresh "$work"
    work_in_memory=true
fi
base=$work/base
say "debootstrap --variant=minbase --include=git,ca-certificates $suite"
debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$base" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 30 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
# The machine's own sources replace the one debootstrap wrote; files apt does not read stay out.
rm -f "$base/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [[ -f "$f" ]]; then
        cp "$f" "$base$f"
    fi
done
cp /etc/resolv.conf "$base/etc/resolv.conf"
git clone --quiet --no-local "$root" "$base/root/zuka"
git -C "$base/root/zuka" checkout --quiet --detach "$commit"
if [[ -n "$(git -C "$root" status --porcelain)" && "${1:-HEAD}" == HEAD ]]; then
    say "note: the work tree has uncommitted changes; the test runs the commit, without them"
fi
# The newcomer's build folders must not exist yet.
[[ ! -e "$base/root/zuka/build" ]] || fail "the clone holds a build folder"

# The two set-up commands, as the README gives them: the indented command lines of its Set-up
# section, the play command first.
mapfile -t commands < <(awk '/^## /{ inside = ($0 == "## Set-up") } inside && /^    [^ ]/ { sub(/^    /, ""); print }' \
    "$base/root/zuka/README.md")
((${#commands[@]} == 2)) || fail "the README's Set-up section has ${#commands[@]} commands, not 2"

# Packages installed in TREE, one "name size-in-KiB" a line.
installed() { dpkg-query --admindir="$1/var/lib/dpkg" -W -f='${db:Status-Abbrev} ${Package} ${Installed-Size}\n' | awk '$1 == "ii" { print $2, $3 }' | sort; }

# Runs command $2 in a copy of the base tree named $1 and prints what it cost; its output goes
# to $work/$1.log. Sets status.
run_in_fresh_tree() {
    local name=$1 command=$2 tree=$work/$1 before after_list seconds
    cp -a "$base" "$tree"
    trees+=("$tree")
    mount -t proc proc "$tree/proc"
    mount --rbind /sys "$tree/sys"
    mount --make-rslave "$tree/sys"
    mount --rbind /dev "$tree/dev"
    mount --make-rslave "$tree/dev"
    before=$(installed "$tree")
    # debootstrap leaves the base system's packages in apt's cache; only new ones count.
    local cached_before
    cached_before=$(find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f\n' | sort)
    say "$name: $command"
    local t0=$SECONDS
    status=0
    chroot "$tree" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root /bin/bash -c "cd /root/zuka && $command" </dev/null >"$work/$name.log" 2>&1 ||
        status=$?
    seconds=$((SECONDS - t0))
    after_list=$(installed "$tree")
    local added kib debs
    added=$(comm -13 <(echo "$before") <(echo "$after_list") | wc -l)
    kib=$(comm -13 <(echo "$before") <(echo "$after_list") | awk '{ s += $2 } END { print s + 0 }')
    debs=$(find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f %s\n' |
        sort | join -v 1 - <(echo "$cached_before") | awk '{ s += $2 } END { printf "%.0f", s / 1e6 }')
    say "$name: status $status after $((seconds / 60)) min $((seconds % 60)) s"
    grep -E '^(Need to get|After this operation)' "$work/$name.log" | sed "s/^/fresh machine: $name: apt: /" || true
    say "$name: $added packages installed, $((kib / 1024)) MiB by dpkg's count; $debs MB of packages downloaded"
    release_tree "$tree"
}

run_in_fresh_tree play "${commands[0]}"
play_status=$status
last_line=$(tail -n 1 "$work/play.log")
run_in_fresh_tree test "${commands[1]}"
test_status=$status

grep -E '^[0-9]+% tests passed|^Total Test time|tests failed out of' "$work/test.log" |
    sed 's/^/fresh machine: test: /' || true
ok=true
if [[ $play_status -ne 1 || "$last_line" != "zuka: no display to show the window on"* ]]; then
    echo "fresh machine: the play command did not end as a start without a display does" \
        "(status $play_status); the end of its output:" >&2
    tail -n 40 "$work/play.log" >&2
    ok=false
fi
if [[ $test_status -ne 0 ]]; then
    echo "fresh machine: the test command failed (status $test_status); the end of its output:" >&2
    tail -n 80 "$work/test.log" >&2
    ok=false
fi
$ok || exit 1
say "both commands behaved as the README says, in $(($(date +%s) - started)) s in all"
