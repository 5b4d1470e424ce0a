// Software binning of a full frame, each kernel beside memcpy of its input.
#include "frame.h"
#include "pipeline/binning/binning.h"

namespace vantrel::bench {
namespace {

// Arguments: factor, mode, Bayer layout.
template <typename T>
void BM_BinRaw(benchmark::State& state) {
  std::vector<T> frame = Noise<T>(kPixels, sizeof(T) == 1 ? 255 : 4095);
  const uint32_t k = uint32_t(state.range(0));
  const uint8_t mode = uint8_t(state.range(1));
  const bool bayer = state.range(2) != 0;
  for (auto _ : state) {
    // In place: later runs bin what the earlier ones left, at the same cost.
    if constexpr (sizeof(T) == 1)
      pl::BinRaw8(frame.data(), kWidth, kHeight, k, mode, 8, bayer);
    else
      pl::BinRaw16(frame.data(), kWidth, kHeight, k, mode, 12, bayer);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * sizeof(T)));
}

void BM_BinRgb(benchmark::State& state) {
  std::vector<uint8_t> frame = Noise<uint8_t>(kPixels * 3, 255);
  const uint32_t k = uint32_t(state.range(0));
  const uint8_t mode = uint8_t(state.range(1));
  for (auto _ : state) {
    pl::BinRgb888(frame.data(), kWidth, kHeight, k, mode);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 3));
}

// With the layout: the Bayer one of colour cameras (1) and the plain one of
// mono cameras (0).
void BinArgs(benchmark::internal::Benchmark* b, bool withLayout) {
  for (int k = 2; k <= 8; ++k)
    for (int mode : {0x00, 0x40, 0x80}) {
      if (!withLayout) {
        b->Args({k, mode});
        continue;
      }
      for (int bayer : {1, 0}) b->Args({k, mode, bayer});
    }
  b->ArgNames(withLayout ? std::vector<std::string>{"k", "mode", "bayer"} : std::vector<std::string>{"k", "mode"});
  b->Unit(benchmark::kMillisecond);
}

void BM_Memcpy(benchmark::State& state) { CopyBytes(state, size_t(state.range(0))); }

BENCHMARK(BM_Memcpy)
    ->Arg(int64_t(kPixels))
    ->Arg(int64_t(kPixels * 2))
    ->Arg(int64_t(kPixels * 3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BinRaw, uint8_t)->Apply([](auto* b) { BinArgs(b, true); });
BENCHMARK_TEMPLATE(BM_BinRaw, uint16_t)->Apply([](auto* b) { BinArgs(b, true); });
BENCHMARK(BM_BinRgb)->Apply([](auto* b) { BinArgs(b, false); });

}  // namespace
}  // namespace vantrel::bench
