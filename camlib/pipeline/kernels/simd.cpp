/*
 * Maps a switch and the processor's features to one ordered vector level, and answers separately
 * for two instruction groups that the levels do not express.
 */
#include "pipeline/kernels/simd.h"

#include "base/cpu.h"
#include "base/trace.h"

namespace vantrel::pl {

SimdLevel SimdFor(bool enabled) {
  if (!enabled) return SimdLevel::kScalar;
  const CpuFeatures& cpu = Cpu();
  // Tested from the widest set down, so the first match is the best one.
  if (cpu.avx2) return SimdLevel::kAvx2;
  if (cpu.sse41) return SimdLevel::kSse41;
  if (cpu.ssse3) return SimdLevel::kSsse3;
  return SimdLevel::kSse2;
}

SimdLevel LibrarySimd() { return SimdFor((LogFlags() & kFlagSimd) != 0); }

namespace vec {
bool HasBytePermute() {
  // Initialised on the first call and then only read; C++ makes that first initialisation
  // thread-safe.
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vbmi") &&
           __builtin_cpu_supports("avx512vnni");
  }();
  return has;
}
bool HasFma() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  }();
  return has;
}
}  // namespace vec

}  // namespace vantrel::pl
