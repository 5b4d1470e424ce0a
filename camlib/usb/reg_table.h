// Register tables: {register, value} pairs walked by one routine. A pair
// whose register is 0xFFFF is a pause of `value` ms and sends nothing. The
// walk stops at the first failing write and returns it.
#pragma once

#include <cstdint>
#include <utility>

#include "host/types.h"

namespace vantrel {

constexpr uint32_t kPauseRegister = 0xFFFF;

// One row of a register program: the register and the value it receives.
struct RegRow {
  uint16_t reg;
  uint16_t value;
};

// The low 16 bits of a wider count: the boards take their 32- and 48-bit
// timings one word a register.
constexpr uint16_t LowWord(uint64_t value) { return static_cast<uint16_t>(value & 0xFFFF); }

// A register and the low word of a wider count.
constexpr RegRow Pair(uint16_t reg, uint64_t value) { return {reg, LowWord(value)}; }

// The one walk: `pairs` pairs, pair(i) -> {register, value};
// write(reg, value) -> HRESULT; sleep(ms).
template <typename Pair, typename Write, typename Sleep>
HRESULT WalkPairs(uint32_t pairs, Pair&& pair, Write&& write, Sleep&& sleep) {
  for (uint32_t i = 0; i < pairs; ++i) {
    const auto [reg, value] = pair(i);
    if (reg == kPauseRegister) {
      sleep(static_cast<uint32_t>(value));
      continue;
    }
    const HRESULT hr = write(reg, value);
    if (hr < 0) return hr;
  }
  return 0;
}

// A flat table of pairs. `entries` counts table elements (twice the pairs);
// an odd last element is not a pair and is left alone.
template <typename T, typename Write, typename Sleep>
HRESULT WalkRegTable(const T* table, uint32_t entries, Write&& write, Sleep&& sleep) {
  return WalkPairs(
      table ? entries / 2 : 0, [table](uint32_t i) { return std::pair<T, T>(table[2 * i], table[2 * i + 1]); }, write,
      sleep);
}

// A table of rows.
template <typename Write, typename Sleep>
HRESULT WalkRegRows(const RegRow* rows, uint32_t count, Write&& write, Sleep&& sleep) {
  return WalkPairs(
      rows ? count : 0, [rows](uint32_t i) { return std::pair<uint16_t, uint16_t>(rows[i].reg, rows[i].value); }, write,
      sleep);
}

}  // namespace vantrel
