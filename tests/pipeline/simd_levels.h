// The SIMD levels this machine can run, for tests that compare every vector
// path with the scalar one.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "pipeline/kernels/simd.h"

namespace vantrel::test {

inline std::vector<pl::SimdLevel> RunnableLevels() {
  std::vector<pl::SimdLevel> levels{pl::SimdLevel::kScalar, pl::SimdLevel::kSse2};
  __builtin_cpu_init();
  if (__builtin_cpu_supports("ssse3")) levels.push_back(pl::SimdLevel::kSsse3);
  if (__builtin_cpu_supports("sse4.1")) levels.push_back(pl::SimdLevel::kSse41);
  if (__builtin_cpu_supports("avx2")) levels.push_back(pl::SimdLevel::kAvx2);
  return levels;
}

inline std::string LevelName(pl::SimdLevel level) {
  static const char* const kNames[] = {"scalar", "sse2", "ssse3", "sse4.1", "avx2"};
  return kNames[static_cast<int>(level)];
}

template <typename T>
std::vector<T> RandomSamples(size_t n, uint32_t max, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<uint32_t> dist(0, max);
  std::vector<T> v(n);
  for (T& x : v) x = static_cast<T>(dist(rng));
  return v;
}

}  // namespace vantrel::test
