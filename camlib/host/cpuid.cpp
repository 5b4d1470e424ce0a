#include "host/cpuid.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace vantrel::host {

uint32_t CpuidMaxLeaf() {
#if defined(__x86_64__) || defined(__i386__)
  return __get_cpuid_max(0, nullptr);
#else
  return 0;
#endif
}

CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) {
  CpuidRegisters r;
#if defined(__x86_64__) || defined(__i386__)
  __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
#else
  (void)leaf;
  (void)subleaf;
#endif
  return r;
}

}  // namespace vantrel::host
