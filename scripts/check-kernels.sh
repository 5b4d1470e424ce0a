#!/usr/bin/env bash
# Compiles the SIMD kernels (camlib/pipeline/kernels) with GCC at -O2 and
# -O3, under the tree's warning flags. The sanitizer trees build them only
# with clang at -O1, while GCC's intrinsics headers warn differently at each
# level (its flow analysis sees inside them), so without this a packager's
# RelWithDebInfo build would be the first to meet such a warning.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=${CXX_FOR_KERNELS:-g++}
jobs=$(nproc)
status=0
for level in -O2 -O3; do
  printf '%s\0' camlib/pipeline/kernels/*.cpp |
    xargs -0 -n 1 -P "$jobs" "$compiler" -std=c++17 "$level" -g0 -DNDEBUG -fPIC -Icamlib -Iinclude \
      -Wall -Wextra -Werror -ffp-contract=off -c -o /dev/null || { echo "check-kernels: $compiler $level failed" >&2; status=1; }
done
[ $status = 0 ] && echo "check-kernels: $compiler -O2 -O3 clean"
exit $status
