#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the benchmarks and the
# fuzz targets need. Safe to run again: it asks apt only for what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libbz2-dev zlib1g-dev
  qtbase5-dev libqt5svg5-dev libudev-dev libusb-1.0-0-dev
  libopencv-dev
  libcfitsio-dev libexiv2-dev libminizip-dev
  # what the application tests check files with, and the TIFF image plugin
  qt5-image-formats-plugins ffmpeg exiv2 fitsverify python3-astropy xvfb
  python3-skimage
  # JPEG streams stored in TIFF strips are read through libtiff
  libtiff-dev libjpeg-dev
  # the format check and the static checks (scripts/check-format.sh, scripts/tidy.sh),
  # and the peak memory figure of each test run
  clang-format-14 clang-tidy-14 git time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
