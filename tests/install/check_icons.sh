#!/usr/bin/env bash
# Fails when the artwork generator no longer makes exactly the desktop icons in packaging/icons,
# or makes a size that is missing there (it would then not be installed).
set -euo pipefail
artgen=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$artgen" --icons "$out" >/dev/null
status=0
for f in "$out"/*; do
    name=$(basename "$f")
    if ! cmp -s "$f" "$root/packaging/icons/$name"; then
        echo "packaging/icons/$name differs from what tools/artgen makes now; run tools/make_art.sh" >&2
        status=1
    fi
done
for f in "$root"/packaging/icons/*; do
    if [[ ! -e "$out/$(basename "$f")" ]]; then
        echo "packaging/icons/$(basename "$f") is no longer made by tools/artgen" >&2
        status=1
    fi
done
exit "$status"
