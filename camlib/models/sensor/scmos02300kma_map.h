// The register of SCMOS02300KMA's monochrome 1920 x 1200 sensor (chip 0x174A)
// that its description names by name, through the board's bridge: the
// standby. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::scmos02300kmasensor {
constexpr uint16_t kStandby = 0x3000;
}  // namespace vantrel::scmos02300kmasensor
