#!/usr/bin/env bash
# Builds the web page of one commit twice, as two people would who clone it into different
# folders and build it one after the other with other settings, and fails unless both give the
# same zuka.html and the same folder for a web server, byte for byte.
#
# The two builds differ in the clone's folder (and the length of its path), the folder they are
# started from, the umask, the time zone and the locale, and in the time. The clones are removed
# at the end, pass or fail.
# Usage: tests/install/reproducible_web.sh [COMMIT]   (HEAD by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../tools/xvfb.sh
source "$root/tools/xvfb.sh"
clean_environment "$0" "$@"

commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")

fail() {
    echo "reproducible web: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$root/tools/setup.sh" web

# build NAME CLONE START MASK [NAME=VALUE...]: clones the commit into CLONE and builds the page
# there with tools/web.sh, started from START; what it makes is copied to $work/NAME/.
build() {
    local name=$1 clone=$2 start=$3 mask=$4
    shift 4
    mkdir -p "$(dirname "$clone")"
    git -c advice.detachedHead=false clone --quiet --no-local "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    echo "reproducible web: $name: building in $clone (umask $mask${*:+, $*})"
    (cd "$start" && umask "$mask" && env "$@" bash "$clone/tools/web.sh") \
        >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log" >&2; fail "$name: tools/web.sh failed"; }
    mkdir -p "$work/$name"
    cp "$clone/build-web/zuka.html" "$work/$name/"
    cp -r "$clone/build-web/zuka" "$work/$name/"
}

build first "$work/a" "$work/a" 022
build second "$work/second-clone-in-a-folder-with-a-longer-name/zuka" / 002 TZ=XYZ-14 \
    LC_ALL=C.UTF-8
for file in zuka.html zuka/index.html zuka/zuka.js zuka/zuka.wasm; do
    for name in first second; do
        [[ -f "$work/$name/$file" ]] || fail "$name made no $file"
        echo "reproducible web: sha256 $(sha256sum <"$work/$name/$file" | cut -d' ' -f1)  $name/$file"
    done
done
diff -r "$work/first" "$work/second" >&2 || fail "two builds of $commit give pages that differ"
[[ $(ls -A "$work/first/zuka") == $(ls -A "$work/second/zuka") ]] ||
    fail "two builds of $commit give folders of other files"
echo "reproducible web: both builds of $commit give the same page and folder"
