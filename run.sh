#!/usr/bin/env bash
# Installs what is missing, builds, installs the library with its public
# header and Mirovex under build/install, then starts Mirovex from the build
# tree when a display is available.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
source scripts/ccache-env.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF -DCMAKE_INSTALL_PREFIX="$PWD/build/install"
cmake --build build/release -j "$(nproc)"
cmake --install build/release
echo "installed under $PWD/build/install"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: Mirovex is built (build/release/bin/mirovex) but not started"
  exit 0
fi
# Without VANTREL_SIM one simulated colour camera (UCMOS01200KPA) is present,
# so the live picture shows at once; --no-sim lists only real cameras.
args=()
sim="usb:0547:110f:live"
for a in "$@"; do
  if [ "$a" = "--no-sim" ]; then sim=""; else args+=("$a"); fi
done
if [ -z "$sim" ]; then
  unset VANTREL_SIM
elif [ -z "${VANTREL_SIM:-}" ]; then
  export VANTREL_SIM="$sim"
fi
if [ -n "${VANTREL_SIM:-}" ]; then
  export LD_LIBRARY_PATH="$PWD/build/release/sim${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fi
exec build/release/bin/mirovex "${args[@]}"
