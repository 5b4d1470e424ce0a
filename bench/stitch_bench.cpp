// Live stitching and focus fusion per frame, beside memcpy of the same frame.
// Arguments: frame width, height, and 0 for one OpenCV thread or 1 for all.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "frame.h"
#include "imagepro/edf_fuser.h"
#include "imagepro/stitch_processor.h"

namespace {

// Textured RGB with detail at several scales.
cv::Mat Scene(int w, int h) {
  // The fixed seed gives the same scene on each run, which keeps timings comparable.
  cv::RNG rng(5);
  cv::Mat sum = cv::Mat::zeros(h, w, CV_32FC3);
  for (int scale : {64, 8, 1}) {
    // The 2 extra keep the coarse grid from getting too small after the integer division: 1080
    // rows at scale 64 give 16 + 2 = 18, stretched back to 1080.
    cv::Mat noise(h / scale + 2, w / scale + 2, CV_32FC3), up;
    rng.fill(noise, cv::RNG::UNIFORM, 0, 1);
    cv::resize(noise, up, cv::Size(w, h), 0, 0, cv::INTER_LINEAR);
    // Three layers of 0 to 1, a third of each, keep the sum within 0 to 1, so the scaling by 255
    // below fits 8 bits.
    sum += up / 3;
  }
  cv::Mat out;
  sum.convertTo(out, CV_8UC3, 255);
  return out;
}

// A negative count restores OpenCV's default. The setting is process-wide, so each benchmark must
// make it again before its loop.
void Threads(benchmark::State& state) { cv::setNumThreads(state.range(2) ? -1 : 1); }

void Stitch(benchmark::State& state) {
  Threads(state);
  const int w = int(state.range(0)), h = int(state.range(1));
  // At width 1920 the step is 120 pixels and the scene 2880 wide, so the last crop ends exactly at
  // its edge.
  const int step = w / 16, steps = 8;
  const cv::Mat scene = Scene(w + step * steps, h);
  std::vector<cv::Mat> frames;
  for (int i = 0; i <= steps; ++i) frames.push_back(scene(cv::Rect(i * step, 0, w, h)).clone());
  auto p = std::make_unique<COxProcessor>(w, h, 2 * w, 2 * h, 0, nullptr, nullptr, nullptr, 0);
  size_t i = 0;
  for (auto _ : state) {
    // Back and forth along the pan, so every frame registers.
    const size_t k = i % (2 * steps);
    // With 8 steps `k` runs 0 to 15: 8 takes frame 8, 9 takes frame 7, 15 takes frame 1, then 0
    // again. Neighbours always differ by one step.
    p->processOne(frames[k <= size_t(steps) ? k : 2 * steps - k]);
    ++i;
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void Fuse(benchmark::State& state) {
  Threads(state);
  const int w = int(state.range(0)), h = int(state.range(1));
  const cv::Mat sharp = Scene(w, h);
  std::vector<cv::Mat> stack;
  for (double sigma : {0.0, 1.5, 3.0}) {
    cv::Mat f = sharp.clone();
    // Size(0, 0) has the kernel size derived from sigma, so the sharp frame at sigma 0 has to skip
    // the blur.
    if (sigma > 0) cv::GaussianBlur(sharp, f, cv::Size(0, 0), sigma);
    stack.push_back(f);
  }
  CEdfPipeline pipeline;
  createEdfFuser(&pipeline, 0);
  // Must follow createEdfFuser, since it goes through `pipeline.fuser`, and comes before the first
  // step.
  pipeline.fuser->reset(stack[0]);
  size_t i = 0;
  cv::Mat out;
  for (auto _ : state) {
    // The increment comes first, so the loop starts at stack[1], after the stack[0] given to
    // reset. The clone is inside the timing.
    cv::Mat frame = stack[++i % stack.size()].clone();
    pipeline.step(frame, out);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void Copy(benchmark::State& state) {
  vantrel::bench::CopyBytes(state, size_t(state.range(0)) * size_t(state.range(1)) * 3);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{5472, 3648}})
    for (int threads : {0, 1}) b->Args({w, h, threads});
}

}  // namespace

BENCHMARK(Copy)->Args({1920, 1080})->Args({5472, 3648})->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time, because work on OpenCV's other threads is missing from the main thread's CPU time;
// the fps rate follows it too.
BENCHMARK(Stitch)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Fuse)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
