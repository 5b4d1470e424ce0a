// The FPGA version words of MTR3SWIR00330KMA's board of chip 0x990B that
// start without the sensor check: from kCheckUntilVersion on, and
// kCheckSkipVersion. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group13::mtr3swir00330kma {
constexpr uint16_t kCheckUntilVersion = 0x0F00, kCheckSkipVersion = 0x0100;
}  // namespace vantrel::group13::mtr3swir00330kma
