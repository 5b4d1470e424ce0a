// The processor's identification leaves, through <cpuid.h>.
#pragma once

#include <cstdint>

namespace vantrel::host {

struct CpuidRegisters {
  uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// Leaf 0's highest leaf; 0 where the processor has no CPUID.
uint32_t CpuidMaxLeaf();
CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf = 0);

}  // namespace vantrel::host
