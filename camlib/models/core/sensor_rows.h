// Rows a sensor hands its board to write: 32-bit {register, value} rows in
// order, each either part of a checked run (a failed row ends the list and
// is its result; a pause row waits) or written alone, its result not kept.
#pragma once

#include <cstdint>

namespace vantrel {

class SensorRows {
 public:
  static constexpr uint32_t kMaxRows = 48;

  // A row of the checked run.
  void Row(uint32_t reg, uint32_t value) { Put(reg, value, false); }
  // A row written by itself whatever becomes of it.
  void Alone(uint32_t reg, uint32_t value) { Put(reg, value, true); }
  // `words` words of a flat {register, value} table as checked rows.
  void Table(const uint32_t* table, uint32_t words) {
    for (uint32_t i = 0; i + 1 < words; i += 2) Row(table[i], table[i + 1]);
  }

  uint32_t Count() const { return count_; }
  uint32_t Reg(uint32_t i) const { return words_[2 * i]; }
  uint32_t Value(uint32_t i) const { return words_[2 * i + 1]; }
  bool IsAlone(uint32_t i) const { return alone_[i]; }

 private:
  void Put(uint32_t reg, uint32_t value, bool alone) {
    if (count_ == kMaxRows) return;
    words_[2 * count_] = reg;
    words_[2 * count_ + 1] = value;
    alone_[count_++] = alone;
  }

  uint32_t words_[2 * kMaxRows] = {};
  bool alone_[kMaxRows] = {};
  uint32_t count_ = 0;
};

}  // namespace vantrel
