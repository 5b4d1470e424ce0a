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
compile() {
  local level=$1 source=$2 name
  name=$(basename "$source" .cpp)
  "${launcher[@]}" "$compiler" -std=c++17 "$level" -g0 -DNDEBUG -fPIC -Icamlib -Iinclude \
    -Wall -Wextra -Werror -ffp-contract=off -c "$source" -o "$out/$name$level.o" || touch "$out/failed$level"
}
running=0
for level in -O0 -O2 -O3 -Os; do
  for source in camlib/pipeline/kernels/*.cpp; do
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
