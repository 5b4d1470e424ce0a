// The chip identifier UCMOS16160KPA's CMOS board answers when its open polls
// it. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group19::ucmos16160kpa {
constexpr uint16_t kChipId = 0x1600;
}  // namespace vantrel::group19::ucmos16160kpa
