// A record of a bulk register list: the target it reaches (the board, the
// sensor behind it, a pause), the register and the value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

struct BulkRecord {
  uint16_t target;
  uint16_t reg;
  uint16_t value;
};
constexpr uint16_t kBulkPauseTarget = 0xFFFF;
constexpr uint16_t kBulkUnknownTarget = 0;  // rows not known here: never sent

// The records a list stands for in its place, the unknown ones counted.
template <size_t N>
constexpr size_t BulkRecordCount(const BulkRecord (&records)[N]) {
  size_t n = 0;
  for (const BulkRecord& r : records) n += r.target == kBulkUnknownTarget ? r.value : 1;
  return n;
}

}  // namespace vantrel
