// The frame size of the benchmarks (a 20-megapixel sensor) and helpers.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace vantrel::bench {

constexpr uint32_t kWidth = 5472, kHeight = 3648;
constexpr size_t kPixels = size_t{kWidth} * kHeight;

template <typename T>
std::vector<T> Noise(size_t n, uint32_t max) {
  std::mt19937 rng(1);
  std::vector<T> v(n);
  for (T& x : v) x = static_cast<T>(rng() % (max + 1));
  return v;
}

// memcpy of `bytes`, the yardstick each kernel is reported beside.
inline void CopyBytes(benchmark::State& state, size_t bytes) {
  std::vector<uint8_t> src(bytes, 1), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

}  // namespace vantrel::bench
