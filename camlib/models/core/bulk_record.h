// A record of a bulk register list: the target it reaches (the board, the
// sensor behind it, a pause), the register and the value.
#pragma once

#include <cstdint>

namespace vantrel {

struct BulkRecord {
  uint16_t target;
  uint16_t reg;
  uint16_t value;
};
constexpr uint16_t kBulkPauseTarget = 0xFFFF;
constexpr uint16_t kBulkUnknownTarget = 0;  // rows not known here: never sent

}  // namespace vantrel
