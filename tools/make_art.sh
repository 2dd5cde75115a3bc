#!/usr/bin/env bash
# Regenerates the game's artwork in res/, and the desktop icons in packaging/icons: builds artgen
# in a throwaway folder and runs it.
set -euo pipefail

tools_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
res_dir="$(cd "$tools_dir/.." && pwd)/res"
icons_dir="$(cd "$tools_dir/.." && pwd)/packaging/icons"

build_dir="$(mktemp -d "${TMPDIR:-/tmp}/artgen-build.XXXXXX")"
trap 'rm -rf "$build_dir"' EXIT

cmake -S "$tools_dir/artgen" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --parallel >/dev/null
"$build_dir/artgen" "$res_dir"
"$build_dir/artgen" --icons "$icons_dir"
