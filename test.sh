#!/usr/bin/env bash
# Installs what is missing, then builds each tree once and runs it:
#   build/asan-clang  clang with AddressSanitizer + UndefinedBehaviorSanitizer
#               and libFuzzer's coverage: the library, Mirovex, every test
#               (run by ctest), the benchmarks (built only, so they keep
#               compiling) and the fuzz targets, each run briefly over its
#               seeds (scripts/fuzz.sh);
#   build/tsan  GCC with ThreadSanitizer: every target of the default build
#               (library, simulator, Mirovex, tests, benchmarks), so that GCC's
#               warnings stop CI as clang's do; only the tests that run
#               threads run again there.
# Before them the SIMD kernels compile with GCC at -O0, -O2, -O3 and -Os
# (scripts/check-kernels.sh), the levels of the other build types, and the
# simulator's library builds with GCC in a tree of no build type, at -O0
# (scripts/check-sim-link.sh: about 5 s on two cores from a warm cache).
# Every compile goes through ccache (scripts/ccache-env.sh).
set -euo pipefail
cd "$(dirname "$0")"

# After each step the run prints the seconds since it began, so its cost on
# a small machine reads from its log.
step() { echo "== $1: $SECONDS s since start"; }

bash scripts/install-deps.sh
step "dependencies"
source scripts/ccache-env.sh
bash scripts/check-format.sh
bash scripts/check-kernels.sh
bash scripts/check-sim-link.sh
# The cases of the reader that shares the library's files out into units.
python3 scripts/check_units_test.py
step "format, kernel and simulator link checks"

jobs=$(nproc)
# Test processes at once: twice the cores. Most of a test's time is spent
# waiting on the simulated device's threads and the stream's hand-overs, not
# computing (a models_io batch: 4 s of processor in 30 s), so a second
# process per core fills the waits. The few cases that need gigabytes share
# one lock (VANTREL_TEST_LARGE in tests/CMakeLists.txt), so no two of them
# run at once.
test_jobs=$((jobs * 2))
asan=build/asan-clang
# Each test process runs up to 16 cases of one suite (tests/CMakeLists.txt).
batch=-DVANTREL_TEST_BATCH=16
CC=clang CXX=clang++ cmake -S . -B $asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=ON $batch
cmake --build $asan -j "$jobs" --target all fuzz_targets
step "ASan build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Runs ctest in a tree: run_ctest <tree> <name> once|retry [ctest arguments],
# with the peak resident memory of its largest test process. With retry, a
# test that fails runs once more and fails the run only if it fails again;
# but every test that passed only on its retry is named, and counted, at the
# end: it is a fault to mend at its cause, not load to wait out.
run_ctest() {
  local tree=$1 name=$2 mode=$3 failed_log
  shift 3
  failed_log=$tree/Testing/Temporary/LastTestsFailed.log
  if (cd "$tree" && /usr/bin/time -f "$name peak resident memory of one test process: %M KB" \
        ctest --output-on-failure -j "$test_jobs" "$@"); then
    echo "$name: tests that passed only on a retry (0): none"
    return 0
  fi
  [ "$mode" = retry ] && [ -s "$failed_log" ] || return 1
  local first again="" retried status=0
  first=$(sed 's/^[0-9]*://' "$failed_log" | sort)
  echo "$name: running again the tests that failed: $(echo "$first" | tr '\n' ' ')"
  (cd "$tree" && ctest --output-on-failure -j "$test_jobs" --rerun-failed "$@") || status=1
  [ $status = 0 ] || again=$(sed 's/^[0-9]*://' "$failed_log" | sort)
  retried=$(comm -23 <(echo "$first") <(echo "$again") | sed '/^$/d')
  echo "$name: tests that passed only on a retry ($(echo -n "$retried" | grep -c '^')):"
  echo -n "$retried" | sed 's/^/  /'
  echo
  return $status
}

run_ctest $asan ASan+UBSan retry
step "ASan tests"

# The tests that run threads again under ThreadSanitizer: their programs'
# cases, picked by label, in batches of a suite as under ASan.
tsan_tests=(usb_host_sim_test exposure_host_test usb_e2e_test cpu_policy_test pipeline_core_test pipeline_demosaic_test pipeline_stage_order_test frame_buffer_test frame_events_test stream_host_test stream_cycles_test pull_test settings_geometry_test pl_processing_stream_test options_a_host_test settings_more_host_test settings_reentry_host_test frame_work_test gige_net_test gige_stream_test gige_stream_faults_test gige_camera_test devio_host_test models_sony_test models_ccd_test models_ccd_library_test models_sony_bulk_test mirovex_stitch_test af_lens_test gentl_producer_test gentl_camera_test models_io_test pcie_test models_group2_test models_group3_test models_group4_test models_group5_test models_group6_test models_group7_test models_group8_test models_group9_test models_group10_test models_group11_test models_group12_test models_group13_test models_group14_test models_group15_test models_group16_test models_group17_test models_group18_test models_group19_test models_group20_test models_group21_test models_pacing_test models_frame_count_test sim_faults_test guide_threads_test palvo_video_writer_test
  gige_stream_alloc_test pcie_alloc_test gentl_alloc_test sim_temperature_test
  mirovex_uvc_camera_test mirovex_second_library_panels_test)
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TSAN=ON -DVANTREL_BENCH=ON $batch
cmake --build build/tsan -j "$jobs"
step "TSan build"
labels=$(IFS='|'; echo "${tsan_tests[*]}")
# The stitching tests that read a JPEG go through Qt's thread pool, which is
# not instrumented; they run under ASan only.
tsan_skip='^(Stitching\.PanOverARealPhotograph|Stitching\.BlendedFramesSitWhereTheyWereRegistered|EdfDriver\.FusesADepthBlurredStack)$'
TSAN_OPTIONS=halt_on_error=1 run_ctest build/tsan ThreadSanitizer once -L "^($labels)\$" -E "$tsan_skip"
step "TSan tests"

bash scripts/fuzz.sh $asan
step "fuzzing"
