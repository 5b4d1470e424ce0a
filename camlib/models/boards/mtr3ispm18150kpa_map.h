// The chip identifier MTR3ISPM18150KPA's board answers in 0xFFFF at the open,
// the only one it takes. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group08::mtr3ispm18150kpa {
constexpr uint16_t kChipId = 0x1252;
}  // namespace vantrel::group08::mtr3ispm18150kpa
