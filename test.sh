#!/usr/bin/env bash
# Installs what is missing, then builds each tree once and runs it:
#   build/asan  AddressSanitizer + UndefinedBehaviorSanitizer: the library,
#               Mirovex, every test (run by ctest) and the benchmarks (built
#               only, so they keep compiling);
#   build/tsan  ThreadSanitizer: only the tests that run threads, run again;
#   build/fuzz  clang's libFuzzer: each fuzz target briefly over its seeds.
# Every compile goes through ccache (scripts/ccache-env.sh).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
source scripts/ccache-env.sh

jobs=$(nproc)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=ON
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/asan && ctest --output-on-failure -j "$jobs")

# The tests that run threads again under ThreadSanitizer.
tsan_tests=(usb_host_sim_test exposure_host_test usb_e2e_test cpu_policy_test pipeline_core_test pipeline_demosaic_test pipeline_stage_order_test frame_buffer_test frame_events_test stream_host_test stream_cycles_test pull_test settings_geometry_test pl_processing_stream_test options_a_host_test settings_more_host_test settings_reentry_host_test frame_work_test gige_net_test gige_stream_test gige_stream_faults_test gige_camera_test devio_host_test models_sony_test models_ccd_test models_ccd_library_test models_sony_bulk_test mirovex_stitch_test af_lens_test gentl_producer_test gentl_camera_test models_io_test pcie_test models_group2_test models_group3_test)
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TSAN=ON -DVANTREL_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target "${tsan_tests[@]}"
# The stitching tests that read a JPEG go through Qt's thread pool, which is
# not instrumented; they run under ASan only. OpenCV's own threads (TBB) are
# not instrumented either: tests/app_stitch/tsan.supp leaves them out.
tsan_skip=(-Stitching.PanOverARealPhotograph:Stitching.BlendedFramesSitWhereTheyWereRegistered:EdfDriver.FusesADepthBlurredStack)
for t in "${tsan_tests[@]}"; do
  filter='*'
  options=halt_on_error=1
  if [ "$t" = mirovex_stitch_test ]; then
    filter="${tsan_skip[0]}"
    options="$options suppressions=$PWD/tests/app_stitch/tsan.supp"
  fi
  GTEST_FILTER="$filter" TSAN_OPTIONS="$options" \
    "$(find build/tsan/tests -name "$t" -type f -executable | head -n 1)" --gtest_brief=1
done
# Qt Test programs whose cameras run capture threads.
tsan_qt_tests=(mirovex_uvc_camera_test)
cmake --build build/tsan -j "$jobs" --target "${tsan_qt_tests[@]}"
for t in "${tsan_qt_tests[@]}"; do
  # A settings store of the run's own, as under ctest.
  home=$(mktemp -d)
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home VANTREL_NET_INTERFACES=none \
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/app_uvc/tsan.supp" \
    "$(find build/tsan/tests -name "$t" -type f -executable | head -n 1)"
done

bash scripts/fuzz.sh
