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
jobs=$(nproc)
status=0
for level in -O0 -O2 -O3 -Os; do
  printf '%s\0' camlib/pipeline/kernels/*.cpp |
    xargs -0 -n 1 -P "$jobs" "$compiler" -std=c++17 "$level" -g0 -DNDEBUG -fPIC -Icamlib -Iinclude \
      -Wall -Wextra -Werror -ffp-contract=off -c -o /dev/null || { echo "check-kernels: $compiler $level failed" >&2; status=1; }
done
[ $status = 0 ] && echo "check-kernels: $compiler -O0 -O2 -O3 -Os clean"
exit $status
