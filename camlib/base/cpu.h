// Processor facts read once at start-up, for the pixel kernels and the
// pipeline's helper-thread count.
#pragma once

#include <cstdint>

namespace vantrel {

struct CpuFeatures {
  uint32_t processors = 1;
  bool ssse3 = false;
  bool sse41 = false;
  bool avx2 = false;
};
const CpuFeatures& Cpu();
// The SIMD features from the highest leaf and the registers of leaves 1 and 7.
CpuFeatures SimdFeatures(uint32_t maxLeaf, uint32_t leaf1Ecx, uint32_t leaf7Ebx);
// Counts the processors and reads their SIMD features (at load).
void ReadCpuFeatures();

// Raises the system timer resolution where the system has such a call.
void SetPreciseTimer();

}  // namespace vantrel
