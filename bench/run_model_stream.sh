#!/bin/sh
# Figures of one simulated camera through pull mode at 24-bit RGB (or its raw
# samples), at RAW8 and RAW12 from the sensor (or the formats given), with the
# simulator pacing frames as the board's line and frame lengths give them and
# unpaced, on one core (or the cores given).
#
#   bench/run_model_stream.sh [bench binary] [product (hex)] [seconds] [cores] [formats] [rgb24|raw]
#                             [stream|still|rawstill]
#
# MTR3CMOS61040KMA's full frame as its samples, RAW8 and RAW16:
#   bench/run_model_stream.sh build/rel/bench/bench_model_stream 1542 10 2-14 "raw8 raw16" raw
#
# MTR3CMOS46370KPB's full-frame stills from the stream, processed and raw:
#   bench/run_model_stream.sh build/rel/bench/bench_model_stream 138e 20 2-14 raw8 rgb24 still
#   bench/run_model_stream.sh build/rel/bench/bench_model_stream 138e 20 2-14 raw8 rgb24 rawstill
#
# Build the binary in a release tree first, for example:
#   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON
#   cmake --build build/rel --target bench_model_stream
set -eu
bench=${1:-build/rel/bench/bench_model_stream}
product=${2:-15a4}
seconds=${3:-10}
core=${4:-0}
formats=${5:-raw8 raw12}
pull=${6:-rgb24}
what=${7:-stream}
for pace in paced unpaced; do
  for format in $formats; do
    taskset -c "$core" "$bench" "$product" "$seconds" "$pace" "$format" "$pull" "$what"
  done
done
