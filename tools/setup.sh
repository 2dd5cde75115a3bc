#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Made for Debian 12 (bookworm) with Qt 6.4. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins
  libjpeg62-turbo-dev
  # the artwork generator (tools/artgen) writes the desktop icons with libpng
  libpng-dev
  fonts-ipafont-gothic
  libgtest-dev libbenchmark-dev libxcb1-dev
  xvfb xdotool x11-utils
  # fuzzing the picture loaders: clang with libFuzzer and its sanitizer runtimes, and jpegtran
  # to make small seed pictures from res/
  clang libclang-rt-14-dev libjpeg-turbo-progs
  # making the Debian package (dpkg-shlibdeps needs file) and checking what it installs
  dpkg-dev file desktop-file-utils appstream pngcheck
  # the static checks (tools/lint.sh)
  clang-tidy cppcheck python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
