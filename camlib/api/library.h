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

}  // namespace vantrel
