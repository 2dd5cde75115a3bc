#!/usr/bin/env bash
# Fails when the artwork generator no longer makes exactly the pictures committed in res/.
set -euo pipefail
artgen=$1
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$artgen" "$out" >/dev/null
status=0
for f in "$root"/res/*; do
    # res/windows/ holds the Windows program's resource script and manifest, written by hand.
    [[ -f "$f" ]] || continue
    name=$(basename "$f")
    if ! cmp -s "$f" "$out/$name"; then
        echo "res/$name differs from what tools/artgen makes now; run tools/make_art.sh" >&2
        status=1
    fi
done
exit "$status"
