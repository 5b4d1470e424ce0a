#!/usr/bin/env bash
# Fails when a unit of the library (several .cpp files compiled as one, see
# cmake/unity.cmake) holds two files that could change one another: a name
# both declare at namespace scope, or one declares and a header only the
# other reads declares too, a using directive or declaration at namespace
# scope, or a macro left defined, in a file with another after it. The
# configure shares the files out so that none does; this reads the units a
# configured tree compiles and checks them again.
#
#   check-units.sh [BUILD_DIR]   (default build/asan-clang)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/asan-clang}"
list="$build/camlib/units/units.list"
if [ ! -f "$list" ]; then
  echo "check-units: no $list (configure the tree first)" >&2
  exit 1
fi
python3 "$top/scripts/check_units.py" "$list"
echo "check-units: $(grep -c '|.*|' "$list") units of $(grep '|.*|' "$list" | tr '|' '\n' | grep -c '\.cpp$') files clean"
