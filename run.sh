#!/usr/bin/env bash
# Installs what is missing, builds, and installs the library with its public
# header under build/install.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/build/install"
cmake --build build/release -j "$(nproc)"
cmake --install build/release
echo "installed under $PWD/build/install"
