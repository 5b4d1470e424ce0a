#!/usr/bin/env bash
# Checks that the lists the model entries make are the committed text
# (README.md's simulator-only models and the camera index CAMERAS.md);
# with --write, writes them.
#   bash scripts/model-lists.sh [--write] [build tree, default build/asan-clang]
# The list maker (scripts/model_lists.cpp) reads the catalogue of the tree's
# library; ctest runs the check as the test model_lists.
set -euo pipefail
cd "$(dirname "$0")/.."
write=()
if [ "${1:-}" = --write ]; then
  write=(--write)
  shift
fi
tree=${1:-build/asan-clang}
cmake --build "$tree" --target model_lists >/dev/null
"$tree/tests/model_lists" "${write[@]}" .
