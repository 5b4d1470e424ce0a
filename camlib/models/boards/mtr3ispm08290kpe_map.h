// The chip identifier MTR3ISPM08290KPE's board answers in 0xFFFF at the open.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm08290kpe {
constexpr uint16_t kChipId = 0x678E;
}  // namespace vantrel::group07::mtr3ispm08290kpe
