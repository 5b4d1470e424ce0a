// The target of the Sony sensors in the bulk-list boards' records: the
// sensor's I2C address 0x34 on the board's bus 1, as a bulk record's target.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sonybulktarget {
constexpr uint16_t kTarget = 0x0134;
}  // namespace vantrel::sonybulktarget
