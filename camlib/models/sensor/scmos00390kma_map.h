// The register of SCMOS00390KMA's monochrome 720 x 544 sensor (chip 0x287A)
// that its description names by name, through the board's bridge: the
// standby. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::scmos00390kmasensor {
constexpr uint16_t kStandby = 0x3000;
}  // namespace vantrel::scmos00390kmasensor
