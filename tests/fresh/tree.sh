# Shell functions that make fresh, minimal Debian trees (debootstrap) holding a clone of one
# commit, run commands in them with an empty environment, and remove them again, every mount
# included, on pass and on fail. Sourced by tests/fresh/fresh_machine.sh and
# tests/fresh/checks_in_tree.sh.
#
# tree_start "$0" "$@": first thing, runs the calling script again in an empty environment and
# as root (through sudo where it is not). tree_setup WORK COMMIT [SIZE]: trees go under WORK,
# emptied first and removed at exit, in memory (SIZE, 8G by default) where the machine has
# enough; sets tree_mirror. tree_base RELEASE BASE: a debootstrap tree of RELEASE at BASE with
# COMMIT cloned into /root/zuka; where the folder build-bases/ exists (CI makes it for its run),
# each release is debootstrapped once there and each tree of it is a copy. tree_enter TREE mounts what programs inside need; tree_run TREE
# COMMAND LOG runs COMMAND there from /root/zuka; tree_release TREE ends what still runs inside
# and unmounts it. say and fail print progress and failures, each line starting with tree_label,
# which the caller sets.
# shellcheck shell=bash disable=SC2154 # root and tree_label come from the sourcing script

# shellcheck source=SCRIPTDIR/../../tools/xvfb.sh
source "$root/tools/xvfb.sh"

tree_start() {
    clean_environment "$@"
    if [[ $(id -u) -ne 0 ]]; then
        exec sudo bash "$@"
    fi
}

say() { echo "$tree_label: $*"; }
fail() {
    echo "$tree_label: $*" >&2
    exit 1
}

# The environment every command in a tree gets: nothing but a PATH and root's home.
tree_env=(/usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME=/root)

_trees=()
_tree_work=""
_tree_in_memory=false

_tree_mounts_left() { findmnt -rn -o TARGET | grep -E "^$_tree_work(/|$)" || true; }

tree_release() {
    local tree=$1 pid mount
    # Whatever still runs inside (a server the tests left, a build) ends first.
    for pid in /proc/[0-9]*; do
        if [[ $(readlink "$pid/root" 2>/dev/null) == "$tree" ]]; then
            kill -9 "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    sleep 0.2
    while read -r mount; do
        umount -R "$mount" 2>/dev/null || umount -R -l "$mount" 2>/dev/null || true
    done < <(findmnt -rn -o TARGET | grep -E "^$tree/" | sort -r)
}

_tree_cleanup() {
    local status=$? tree left
    for tree in "${_trees[@]}"; do
        tree_release "$tree"
    done
    if $_tree_in_memory; then
        umount "$_tree_work" 2>/dev/null || umount -l "$_tree_work" 2>/dev/null || true
    fi
    left=$(_tree_mounts_left)
    if [[ -n "$left" ]]; then
        # Removing the trees now would reach through the mounts into the machine's own files.
        echo "still mounted under $_tree_work after the run, and so left in place:" >&2
        echo "$left" >&2
        exit 1
    fi
    rm -rf --one-file-system "$_tree_work"
    exit "$status"
}

# The code name of this machine's own release, whose apt sources name the mirror.
_host_suite() {
    # shellcheck source=/dev/null
    (source /etc/os-release && echo "$VERSION_CODENAME")
}

# The first source of SUITE's main component in the machine's apt sources: one-line entries in
# *.list files, or deb822 stanzas in *.sources files.
_mirror_of_sources() {
    local suite=$1 f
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

tree_setup() {
    local size=${3:-8G} available_kib
    _tree_work=$1
    tree_commit=$2
    trap _tree_cleanup EXIT
    host_suite=$(_host_suite)
    tree_mirror=$(_mirror_of_sources "$host_suite" | head -n1)
    [[ -n "$tree_mirror" ]] || fail "no apt source of this machine offers $host_suite main"
    bash "$root/tools/setup.sh" fresh
    if [[ -n "$(_tree_mounts_left)" ]]; then
        fail "something is still mounted under $_tree_work from an earlier run"
    fi
    rm -rf --one-file-system "$_tree_work"
    mkdir -p "$_tree_work"
    # Unpacking and building go faster in memory, and removing the trees is one unmount.
    available_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    if ((available_kib > (${size%G} + 2) * 1024 * 1024)); then
        mount -t tmpfs -o "size=$size,mode=755" zuka-fresh "$_tree_work"
        _tree_in_memory=true
    fi
}

# The machine's apt sources, written for RELEASE: its own release's suites (bookworm,
# bookworm-updates, bookworm-security) become RELEASE's; files apt does not read stay out.
_tree_sources() {
    local release=$1 base=$2 f
    rm -f "$base/etc/apt/sources.list"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [[ -f "$f" ]]; then
            perl -pe "s/(?<!\\S)\\Q$host_suite\\E(?=(-[a-z]+)?(\\s|\$))/$release/g" "$f" >"$base$f"
        fi
    done
}

_tree_debootstrap() {
    local release=$1 base=$2
    say "debootstrap --variant=minbase --include=git,ca-certificates $release"
    debootstrap --variant=minbase --include=git,ca-certificates "$release" "$base" \
        "$tree_mirror" >"$base.debootstrap.log" 2>&1 ||
        { tail -n 30 "$base.debootstrap.log" >&2; fail "debootstrap failed"; }
}

tree_base() {
    local release=$1 base=$2 shared=$root/build-bases lock
    if [[ -d "$shared" ]]; then
        # The trees of one run share a mirror's state, so one debootstrap of each release gives
        # them all the same start as debootstraps of their own would, a minute or so sooner
        # each. The lock keeps a second script from copying a base still being written.
        exec {lock}>"$shared/$release.lock"
        flock "$lock"
        if [[ ! -e "$shared/$release.done" ]]; then
            rm -rf --one-file-system "${shared:?}/$release"
            _tree_debootstrap "$release" "$base"
            cp -a "$base" "$shared/$release"
            touch "$shared/$release.done"
        else
            say "copy of this run's debootstrap of $release ($shared/$release)"
            cp -a "$shared/$release" "$base"
        fi
        exec {lock}>&-
    else
        _tree_debootstrap "$release" "$base"
    fi
    _tree_sources "$release" "$base"
    cp /etc/resolv.conf "$base/etc/resolv.conf"
    git clone --quiet --no-local "$root" "$base/root/zuka"
    git -C "$base/root/zuka" checkout --quiet --detach "$tree_commit"
    # The newcomer's build folders must not exist yet.
    [[ ! -e "$base/root/zuka/build" ]] || fail "the clone holds a build folder"
}

tree_enter() {
    local tree=$1
    _trees+=("$tree")
    mount -t proc proc "$tree/proc"
    mount --rbind /sys "$tree/sys"
    mount --make-rslave "$tree/sys"
    mount --rbind /dev "$tree/dev"
    mount --make-rslave "$tree/dev"
}

tree_run() {
    local tree=$1 command=$2 log=$3
    chroot "$tree" "${tree_env[@]}" /bin/bash -c "cd /root/zuka && $command" </dev/null >"$log" 2>&1
}
