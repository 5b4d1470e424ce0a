// Register programs: tables of {register, value} pairs walked by one
// routine. A pair whose register is 0xFFFF is a pause of `value` ms and
// sends nothing. The walk stops at the first failing write and returns it.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

constexpr uint32_t kPauseRegister = 0xFFFF;

// `entries` counts table elements (twice the pairs); an odd last element is
// not a pair and is left alone. write(reg, value) -> HRESULT; sleep(ms).
template <typename T, typename Write, typename Sleep>
HRESULT WalkRegTable(const T* table, uint32_t entries, Write&& write, Sleep&& sleep) {
  for (uint32_t i = 0; table && i + 1 < entries; i += 2) {
    if (table[i] == kPauseRegister) {
      sleep(static_cast<uint32_t>(table[i + 1]));
      continue;
    }
    const HRESULT hr = write(table[i], table[i + 1]);
    if (hr < 0) return hr;
  }
  return 0;
}

}  // namespace vantrel
