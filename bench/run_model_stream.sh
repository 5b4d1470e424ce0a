#!/bin/sh
# Figures of one simulated camera through pull mode at 24-bit RGB, at RAW8 and
# RAW12 from the sensor, with the simulator pacing frames as the board's line
# and frame lengths give them and unpaced, on one core.
#
#   bench/run_model_stream.sh [bench binary] [product (hex)] [seconds] [core]
#
# Build the binary in a release tree first, for example:
#   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON
#   cmake --build build/rel --target bench_model_stream
set -eu
bench=${1:-build/rel/bench/bench_model_stream}
product=${2:-15a4}
seconds=${3:-10}
core=${4:-0}
for pace in paced unpaced; do
  for format in raw8 raw12; do
    taskset -c "$core" "$bench" "$product" "$seconds" "$pace" "$format"
  done
done
