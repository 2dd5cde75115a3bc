#!/usr/bin/env bash
# Makes the portable zip of the Windows program, the same bytes from any build of one commit:
# zuka.exe, LICENSE.txt and README.txt, the texts with Windows line ends, in that order, each
# dated by the commit (SOURCE_DATE_EPOCH when set), with fixed permissions and no extra fields.
#   bash tools/windows_zip.sh OUT.zip ZUKA.EXE LICENSE README SOURCE_FOLDER
set -euo pipefail
if [[ $# -ne 5 ]]; then
    echo "usage: windows_zip.sh OUT.zip ZUKA.EXE LICENSE README SOURCE_FOLDER" >&2
    exit 2
fi
out=$(realpath -m "$1")
exe=$2
license=$3
readme=$4
source=$5

epoch=${SOURCE_DATE_EPOCH:-}
if [[ -z "$epoch" ]]; then
    epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || {
        echo "windows_zip.sh: $source is no git clone; set SOURCE_DATE_EPOCH" >&2
        exit 1
    }
fi

stage=$(mktemp -d "$out.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/zuka.exe"
sed 's/\r*$/\r/' "$license" >"$stage/LICENSE.txt"
sed 's/\r*$/\r/' "$readme" >"$stage/README.txt"
members=(zuka.exe LICENSE.txt README.txt)
for member in "${members[@]}"; do
    chmod 644 "$stage/$member"
    touch -d "@$epoch" "$stage/$member"
done
# A zip holds local times: in UTC, the members carry the commit's time wherever this runs.
(cd "$stage" && TZ=UTC zip -q -X -9 "$stage/out.zip" "${members[@]}")
mv "$stage/out.zip" "$out"
