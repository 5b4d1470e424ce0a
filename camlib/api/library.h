// Library start-up and shutdown, and the process-wide state they own.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// Start-up at load: `modulePath` is the library's own file ("" when unknown).
void InitDll(const std::string& modulePath);
// Shutdown at unload. Cameras still open are not closed.
void FiniDll();

// Processor facts read at start-up, for the pixel kernels.
struct CpuFeatures {
  uint32_t processors = 1;
  bool ssse3 = false;
  bool sse41 = false;
  bool avx2 = false;
};
const CpuFeatures& Cpu();
// The SIMD features from the highest leaf and the registers of leaves 1 and 7.
CpuFeatures SimdFeatures(uint32_t maxLeaf, uint32_t leaf1Ecx, uint32_t leaf7Ebx);

// Reads libvantrel.ini beside the library (when present), then the registry
// values under HKEY_LOCAL_MACHINE\SYSTEM, and applies both.
void ReadLibraryConfiguration(const std::string& modulePath);

// A camera starts or stops streaming: applies the processor policy.
void hold_cpu_policy(bool start, uint64_t modelFlags, int32_t cpuLatency);

// Raises the system timer resolution where the system has such a call.
void SetPreciseTimer();

}  // namespace vantrel
