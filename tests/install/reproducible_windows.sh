#!/usr/bin/env bash
# Builds the Windows program and its zip of one commit twice, as two people would who clone it
# into different folders and build it one after the other with other settings, and fails unless
# the two zips are the same, byte for byte, with each member dated by the commit.
#
# The two builds differ in the clone's folder (and the length of its path), the folder they are
# started from, the umask, the time zone and the locale, and in the time. The clones are removed
# at the end, pass or fail.
# Usage: tests/install/reproducible_windows.sh [COMMIT]   (HEAD by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../tools/xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"

commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
epoch=$(git -C "$root" log -1 --format=%ct "$commit")

fail() {
    echo "reproducible windows: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$root/tools/setup.sh" windows-reproducible

# build NAME CLONE START MASK [NAME=VALUE...]: clones the commit into CLONE and builds its zip
# there with tools/windows.sh, started from START; the zip is copied to $work/NAME.zip.
build() {
    local name=$1 clone=$2 start=$3 mask=$4 zip
    shift 4
    mkdir -p "$(dirname "$clone")"
    git -c advice.detachedHead=false clone --quiet --no-local "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    echo "reproducible windows: $name: building in $clone (umask $mask${*:+, $*})"
    (cd "$start" && umask "$mask" && env "$@" bash "$clone/tools/windows.sh") \
        >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log" >&2; fail "$name: tools/windows.sh failed"; }
    zip=("$clone"/build-win/zuka-*-windows-x64.zip)
    [[ -f "${zip[0]}" ]] || fail "$name: tools/windows.sh made no zip"
    cp "${zip[0]}" "$work/$name.zip"
}

build first "$work/a" "$work/a" 022
build second "$work/second-clone-in-a-folder-with-a-longer-name/zuka" / 002 TZ=XYZ-14 \
    LC_ALL=C.UTF-8
for name in first second; do
    echo "reproducible windows: sha256 $(sha256sum <"$work/$name.zip" | cut -d' ' -f1)  $name"
done
if ! cmp "$work/first.zip" "$work/second.zip"; then
    for name in first second; do
        mkdir -p "$work/$name"
        unzip -q -o "$work/$name.zip" -d "$work/$name"
        unzip -Z -l "$work/$name.zip" >&2
    done
    diff -rq "$work/first" "$work/second" >&2 || true
    fail "two builds of $commit give zips that are not the same"
fi

# A zip keeps times to two seconds, as local times: the zip's are the commit's in UTC, an odd
# second rounded up, as zip rounds it.
stamp=$(TZ=UTC date -d "@$((epoch + epoch % 2))" '+%Y%m%d.%H%M%S')
while read -r _ _ _ _ _ _ time name; do
    [[ "$time" == "$stamp" ]] || fail "the zip's member $name is dated $time, not the commit's $stamp"
done < <(unzip -Z -T "$work/first.zip" | grep -E '^-')
echo "reproducible windows: two builds of $commit gave the same zip, its members dated by the commit"
