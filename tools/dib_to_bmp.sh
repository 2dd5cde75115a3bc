#!/usr/bin/env bash
# Writes a bitmap file from a device-independent bitmap stored without its file header, as the
# block pictures in res/ are and as Windows keeps bitmap resources. windres reads a bitmap file
# for a BITMAP resource and drops its first 14 bytes as the file header, so each picture is given
# one first; the resource then holds the picture's own bytes.
#   bash tools/dib_to_bmp.sh IN.dib OUT.bmp
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: dib_to_bmp.sh IN.dib OUT.bmp" >&2
    exit 2
fi
in=$1
out=$2

# number SIZE OFFSET: the little-endian unsigned number of SIZE bytes at OFFSET of the picture.
number() { od -An -v --endian=little -tu"$1" -j"$2" -N"$1" "$in" | tr -d ' '; }
# bytes VALUE: VALUE as four little-endian bytes.
bytes() {
    local v=$1
    # shellcheck disable=SC2059 # the format is the octal escapes made here
    printf "$(printf '\\%03o' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))"
}

size=$(stat -c %s "$in")
header=$(number 4 0)
bits=$(number 2 14)
compression=$(number 4 16)
used=$(number 4 32)
# Only an uncompressed picture whose pixels follow its colour table: a 40-byte or longer
# information header, no bit masks after it.
if ((size < 40 || header < 40 || header > size || compression != 0)); then
    echo "dib_to_bmp.sh: $in is not an uncompressed DIB with a BITMAPINFOHEADER" >&2
    exit 1
fi
colours=$used
if ((colours == 0 && bits <= 8)); then
    colours=$((1 << bits))
fi
pixels=$((14 + header + 4 * colours))
if ((pixels > 14 + size)); then
    echo "dib_to_bmp.sh: $in is shorter than its colour table" >&2
    exit 1
fi

# BITMAPFILEHEADER: "BM", the file's size, two reserved words, where the pixels start.
{
    printf 'BM'
    bytes $((14 + size))
    bytes 0
    bytes "$pixels"
    cat "$in"
} >"$out.new"
mv "$out.new" "$out"
