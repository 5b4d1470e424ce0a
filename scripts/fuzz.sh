#!/usr/bin/env bash
# Runs each libFuzzer target briefly on its seeds, all within one total time
# budget (FUZZ_TOTAL_SECONDS, shared out among the targets, as many at once as
# there are cores). The targets build in clang's sanitizer tree (the folder
# given, default build/asan-clang), from the same objects as its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/ccache-env.sh

tree=${1:-build/asan-clang}
# Two minutes in all: a pass over each target's seeds and some seconds of
# mutations on every CI run; the long runs are made by hand
# (FUZZ_TOTAL_SECONDS=...).
total=${FUZZ_TOTAL_SECONDS:-120}
# The same mutations on every run (libFuzzer's seed), so what a CI run finds
# is found again by running this script on the same tree, and a green run
# stays green until the code changes. FUZZ_SEED=0 has libFuzzer draw one,
# as the long runs do.
seed=${FUZZ_SEED:-1}
jobs=$(nproc)
if [ ! -f "$tree/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=ON
fi
grep -q '^CMAKE_CXX_COMPILER:FILEPATH=.*clang'  "$tree/CMakeCache.txt" || {
  echo "fuzz: $tree is not a clang tree" >&2
  exit 1
}
cmake --build "$tree" -j "$jobs" --target fuzz_targets

targets=()
for target in "$tree"/fuzz/fuzz_*; do
  [ -x "$target" ] && targets+=("$target")
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $tree" >&2; exit 1; }
# Each target's share of the budget; the targets run $jobs at a time.
seconds=$(( total * jobs / ${#targets[@]} ))
[ "$seconds" -ge 1 ] || seconds=1
echo "fuzz: ${#targets[@]} targets, ${seconds}s each, $jobs at a time, seed $seed"

logs=$(mktemp -d)
run_one() {
  local target=$1 name corpus seeds
  name=$(basename "$target")
  seeds="fuzz/seeds/${name#fuzz_}"
  corpus=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  if ! "$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -print_final_stats=0 "$corpus" >"$logs/$name.log" 2>&1; then
    touch "$logs/$name.failed"
  fi
  rm -rf "$corpus"
}
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$target" &
  running=$((running + 1))
done
wait

status=0
for failed in "$logs"/*.failed; do
  [ -e "$failed" ] || continue
  name=$(basename "$failed" .failed)
  echo "fuzz: $name failed"
  tail -n 40 "$logs/$name.log"
  status=1
done
rm -rf "$logs"
exit $status
