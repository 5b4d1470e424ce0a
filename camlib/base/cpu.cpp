#include "base/cpu.h"

#include "host/cpuid.h"
#include "host/sysinfo.h"

namespace vantrel {
namespace {

// A plain value: nothing here may have a destructor that runs at exit before
// the unload hook.
CpuFeatures g_cpu;

}  // namespace

const CpuFeatures& Cpu() { return g_cpu; }

CpuFeatures SimdFeatures(uint32_t maxLeaf, uint32_t leaf1Ecx, uint32_t leaf7Ebx) {
  CpuFeatures f;
  f.ssse3 = maxLeaf >= 1 && (leaf1Ecx & (1u << 9));
  f.sse41 = maxLeaf >= 1 && (leaf1Ecx & (1u << 19));
  f.avx2 = maxLeaf >= 7 && (leaf7Ebx & (1u << 5));
  return f;
}

void ReadCpuFeatures() {
  const uint32_t max = host::CpuidMaxLeaf();
  const uint32_t ecx1 = max >= 1 ? host::Cpuid(1).ecx : 0;
  const uint32_t ebx7 = max >= 7 ? host::Cpuid(7).ebx : 0;
  g_cpu = SimdFeatures(max, ecx1, ebx7);
  // Threads are sized by the processors the process may use, not by the
  // machine's: a host pinned to one core gains nothing from helper threads.
  g_cpu.processors = host::UsableProcessorCount();
}

void SetPreciseTimer() {
  // Linux timers need no resolution request: like a system without the
  // call, there is nothing to do.
}

}  // namespace vantrel
