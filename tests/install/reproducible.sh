#!/usr/bin/env bash
# Builds the Debian package of one commit three times, as people would who clone it into
# different folders and build it at different times with different settings, and fails unless
# the packages are the same, byte for byte, with every time inside them the commit's.
#
# The builds differ in the clone's folder (and the length of its path), the build folder (the
# default one in the first clone, which has made a package dated otherwise before, as after a
# build of another commit; a fresh one outside the second clone; and one of another name inside
# the second clone, named relative to where it is started), the folder they are started from,
# the umask, the time zone and the locale, and in the time: they run one after the other. The
# clones and builds are removed at the end, pass or fail.
# Usage: tests/install/reproducible.sh [--package-to FILE] [COMMIT]   (HEAD by default)
#   FILE  where the first build's package is copied, whether or not the others are the same,
#         for tests/install/install_test.sh --package FILE
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../tools/xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"

package_to=""
if [[ "${1:-}" == --package-to ]]; then
    package_to=$(realpath -m "$2")
    shift 2
    # A package left from an earlier run must not stand in for this one's.
    rm -f "$package_to"
fi
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
epoch=$(git -C "$root" log -1 --format=%ct "$commit")
started=$SECONDS

fail() {
    echo "reproducible: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -n "$(git -C "$root" status --porcelain)" && "${1:-HEAD}" == HEAD ]]; then
    echo "reproducible: note: the work tree has uncommitted changes; the test builds the commit," \
        "without them"
fi
bash "$root/tools/setup.sh" package

# clone FOLDER: a clone of the commit in FOLDER, checked out afresh, so that its files carry the
# time of the clone.
clone() {
    mkdir -p "$(dirname "$1")"
    git -c advice.detachedHead=false clone --quiet --no-local "$root" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}

# build NAME CLONE BUILD START UMASK SETTINGS...: builds the package of the clone in the folder
# CLONE with tools/package.sh, in the build folder BUILD (the default one if empty), started in
# the folder START with the umask and the environment settings given, and copies it to
# $work/NAME.deb. Its output goes to $work/NAME.log.
build() {
    local name=$1 clone=$2 build=$3 start=$4 mask=$5 deb
    shift 5
    echo "reproducible: $name: building in ${build:-$clone/build-deb}, from $start" \
        "(umask $mask${*:+, $*})"
    (cd "$start" && umask "$mask" && env "$@" bash "$clone/tools/package.sh" ${build:+"$build"}) \
        >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log" >&2; fail "$name: tools/package.sh failed"; }
    deb=$(tail -n 1 "$work/$name.log")
    [[ -f "$deb" ]] || fail "$name: tools/package.sh made no package"
    cp "$deb" "$work/$name.deb"
}

clone "$work/a"
# The clone's build folder first makes a package dated a day before the commit, as it would
# have for an earlier commit; what it built then must not show in the package it makes next.
build earlier "$work/a" "" "$work/a" 022 SOURCE_DATE_EPOCH=$((epoch - 86400))
build first "$work/a" "" "$work/a" 022
if [[ -n "$package_to" ]]; then
    mkdir -p "$(dirname "$package_to")"
    cp "$work/first.deb" "$package_to"
fi
# Built later, from elsewhere, in a deeper folder with a longer name, into a build folder
# outside the clone, with a umask that lets the group write, and with a local time and a
# locale other than UTC and C.
second_clone=$work/second-clone-in-a-folder-with-a-longer-name/zuka
clone "$second_clone"
build second "$second_clone" "$work/build-second" / 002 TZ=XYZ-14 LC_ALL=C.UTF-8
# A build folder inside the clone is written into what the compiler makes under its own name
# unless the build maps it; the first clone's is build-deb, this one's is not.
build third "$second_clone" other-build "$second_clone" 022

first=$work/first.deb
for name in first second third; do
    echo "reproducible: sha256 $(sha256sum <"$work/$name.deb" | cut -d' ' -f1)  $name"
done

# Prints the members of the ar archive PACKAGE, one "name time owner group mode size" a line, as
# their headers hold them: 60 characters of fixed-width fields, the data padded to an even
# length.
ar_members() {
    local offset=8 size header
    size=$(stat -c %s "$1")
    while ((offset < size)); do
        header=$(dd if="$1" iflag=skip_bytes skip="$offset" bs=60 count=1 status=none)
        # shellcheck disable=SC2086 # the fields are split on their padding
        echo ${header:0:16} ${header:16:12} ${header:28:6} ${header:34:6} ${header:40:8} \
            ${header:48:10}
        offset=$((offset + 60 + 10#${header:48:10} + 10#${header:48:10} % 2))
    done
}

# ---- Where they differ, if they do --------------------------------------------------------------
# Unpacks PACKAGE into FOLDER: its archive's members, the two tarballs' listings with full times
# and owners, and the files of each.
unpack() {
    mkdir -p "$2/ar" "$2/control" "$2/data"
    (cd "$2/ar" && ar x "$1")
    ar_members "$1" >"$2/members"
    dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time --numeric-owner >"$2/control.list"
    dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time --numeric-owner >"$2/data.list"
    dpkg-deb -e "$1" "$2/control"
    dpkg-deb -x "$1" "$2/data"
}

# Shows where the package NAME differs from the first, if it does; sets differ.
differ=()
compare() {
    local name=$1 other=$work/$1.deb
    cmp "$first" "$other" && return
    differ+=("$name")
    [[ -d "$work/unpacked/first" ]] || unpack "$first" "$work/unpacked/first"
    unpack "$other" "$work/unpacked/$name"
    (
        cd "$work/unpacked"
        echo "reproducible: the packages first and $name differ. The archive's members (name," \
            "time, owner, group, mode, size; first, then $name):"
        cat first/members "$name/members"
        for member in first/ar/*; do
            cmp "$member" "$name/ar/${member##*/}" || true
        done
        diff -u --label first --label "$name" first/control.list "$name/control.list" || true
        diff -u --label first --label "$name" first/data.list "$name/data.list" || true
        echo "reproducible: files that differ:"
        diff -rq first/control "$name/control" || true
        # A file that differs in content is shown with the number of bytes that do.
        { diff -rq first/data "$name/data" || true; } | while read -r line; do
            if [[ "$line" =~ ^Files\ first/data/(.*)\ and\ .*\ differ$ ]]; then
                file=${BASH_REMATCH[1]}
                echo "$file: $(cmp -l "first/data/$file" "$name/data/$file" | wc -l) bytes differ"
            else
                echo "$line"
            fi
        done
    ) >&2
}
compare second
compare third
if ((${#differ[@]} > 0)); then
    fail "builds of $commit are not the same (first and ${differ[*]}); diffoscope on two" \
        "packages shows every difference"
fi

# ---- The time inside -----------------------------------------------------------------------------
# Every time the package carries is the commit's: the archive's members' and every file's.
while read -r name mtime _; do
    [[ "$mtime" == "$epoch" ]] ||
        fail "the package's member $name is dated $mtime, not the commit's $epoch"
done < <(ar_members "$first")
stamp=$(date -u -d "@$epoch" '+%F %T')
for part in ctrl fsys; do
    times=$(dpkg-deb --"$part"-tarfile "$first" | TZ=UTC0 tar -tv --full-time |
        awk '{ print $4, $5 }' | sort -u)
    [[ "$times" == "$stamp" ]] ||
        fail "the package's $part tarball holds times other than the commit's $stamp: $times"
done

echo "reproducible: three builds of $commit gave the same package, dated by the commit ($stamp)," \
    "in $((SECONDS - started)) s"
