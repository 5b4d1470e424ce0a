#!/usr/bin/env bash
# Builds the simulator's library (libvantrel-sim.so) with GCC in a tree of no
# build type, so without optimisation, as a plain `cmake -S . -B b` builds it.
# The other trees all optimise, and GCC without optimisation emits constants
# of the model headers that optimisation drops: a constant that names a camera
# or a table of the library brings it along there alone. The simulator links
# with -z defs, so such a reference stops its link; the symbol check also
# stops a simulator that would come to take them from the library linked in.
# Only the simulator and the model lists it includes are built.
set -euo pipefail
cd "$(dirname "$0")/.."

tree=build/sim-O0
CC=gcc CXX=g++ cmake -S . -B $tree -G Ninja -DCMAKE_BUILD_TYPE= > /dev/null
if ! cmake --build $tree -j "$(nproc)" --target vantrel_sim > $tree/sim-build.log 2>&1; then
  cat $tree/sim-build.log >&2
  echo "check-sim-link: the GCC -O0 simulator does not build" >&2
  exit 1
fi
sim=$tree/sim/libvantrel-sim.so
if nm -DC --undefined-only "$sim" | grep 'vantrel::'; then
  echo "check-sim-link: $sim needs the library's symbols above" >&2
  exit 1
fi
echo "check-sim-link: GCC -O0 simulator links, and needs no symbol of the library"
