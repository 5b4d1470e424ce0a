#!/usr/bin/env bash
# Compiles the SIMD kernels (camlib/pipeline/kernels) with GCC at the level
# of each build type (Debug -O0, RelWithDebInfo -O2, Release -O3,
# MinSizeRel -Os), under the tree's warning flags. The sanitizer trees build
# them only with clang at -O1, while GCC's intrinsics headers differ at each
# level: its flow analysis sees inside them when optimising, and without
# optimisation an intrinsic's immediate must be a constant the language
# itself requires. Without this a packager's or an IDE's build would be the
# first to meet such a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=${CXX_FOR_KERNELS:-g++}
# Through the compiler cache where there is one (scripts/ccache-env.sh): a
# run on unchanged kernels then costs nothing, a cold one four compiles of
# each file.
launcher=()
command -v ccache > /dev/null && launcher=(ccache)
jobs=$(nproc)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The objects are thrown away: what the check wants is the compiler's
# diagnostics, which come from the front end, the expansion of the
# intrinsics and the optimiser's analyses of the tree. RTL instruction
# combining reports nothing, yet it is half or more of the optimised
# compile of the large demosaic kernels (VNG at -O2: 36 s, 13 s without it),
# so the optimised levels run without it (GCC then notes the disabled pass
# once a file; those notes are left out of the output).
compile() {
  local level=$1 source=$2 name status=0
  local skip=()
  [ "$level" = -O0 ] || skip=(-fdisable-rtl-combine)
  name=$(basename "$source" .cpp)
  "${launcher[@]}" "$compiler" -std=c++17 "$level" "${skip[@]}" -g0 -DNDEBUG -fPIC -Icamlib -Iinclude \
    -Wall -Wextra -Werror -ffp-contract=off -c "$source" -o "$out/$name$level.o" 2> "$out/$name$level.err" || status=1
  grep -v 'note: disable pass rtl-combine' "$out/$name$level.err" >&2 || true
  [ $status = 0 ] || touch "$out/failed$level"
}
running=0
# The largest files first, each at every level, so that no long compile is
# left to run alone at the end.
for source in $(ls -S camlib/pipeline/kernels/*.cpp); do
  for level in -O0 -O2 -O3 -Os; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    compile "$level" "$source" &
    running=$((running + 1))
  done
done
wait
status=0
for level in -O0 -O2 -O3 -Os; do
  [ -e "$out/failed$level" ] && { echo "check-kernels: $compiler $level failed" >&2; status=1; }
done
[ $status = 0 ] && echo "check-kernels: $compiler -O0 -O2 -O3 -Os clean"
exit $status
