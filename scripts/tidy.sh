#!/usr/bin/env bash
# Runs the fault checks of .clang-tidy over the library's sources (or the
# files given), from a clang tree configured for it (build/tidy). For
# developers: it takes longer than the test command should spend on it.
set -euo pipefail
cd "$(dirname "$0")/.."

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
[ -n "$tidy" ] || { echo "tidy: clang-tidy-14 is not installed" >&2; exit 1; }
tree=build/tidy
if [ ! -f "$tree/compile_commands.json" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'camlib/*.cpp')
fi
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 8 "$tidy" -p "$tree" --quiet
