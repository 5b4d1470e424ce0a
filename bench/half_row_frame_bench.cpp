// The 27200 x 20480 camera's frame work beside memcpy of its 557 MB frame:
// placing the stream's blocks (512 KiB, as the USB 3 rows read them) at
// their half-row units, and putting every half row back in pixel order.
// The whole streamed frame (frames per second, peak resident memory) is
// bench_model_stream's, product 15b6.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "models/group04/half_row_frame.h"

namespace {

using namespace vantrel::halfrow;

constexpr uint32_t kRows = 20480;
constexpr uint32_t kBlock = 0x80000;

std::vector<uint8_t>& Stream() {
  static std::vector<uint8_t> s = [] {
    std::vector<uint8_t> v(FrameBytes(kRows));
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 7);
    return v;
  }();
  return s;
}

std::vector<uint8_t>& Frame() {
  static std::vector<uint8_t> f(FrameBytes(kRows), 1);
  return f;
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t>& from = Stream();
  std::vector<uint8_t>& to = Frame();
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * from.size()));
}

void BM_PlaceBlocks(benchmark::State& state) {
  const std::vector<uint8_t>& from = Stream();
  std::vector<uint8_t>& to = Frame();
  for (auto _ : state) {
    Assembly a;
    for (size_t at = 0; at < from.size(); at += kBlock)
      Place(to.data(), kRows, a, from.data() + at, static_cast<uint32_t>(std::min<size_t>(kBlock, from.size() - at)));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * from.size()));
}

void BM_ReorderFrame(benchmark::State& state) {
  std::vector<uint8_t>& frame = Frame();
  std::vector<uint8_t> scratch(kUnitBytes);
  for (auto _ : state) {
    ReorderFrame(frame.data(), kRows, scratch.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size_t{kRows} * kRowBytes));
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlaceBlocks)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReorderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
