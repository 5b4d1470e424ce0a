// The FPGA version words of MTR3SWIR01310KMA's board of chip 0x990B
// (boards/swir_sony_board.h): the one from which the open reads the sensor's
// model number, and the one from which the board has the mechanical shutter.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group13::mtr3swir01310kma {
constexpr uint16_t kCheckFromVersion = 0x0101;
constexpr uint16_t kShutterFromVersion = 0x0A00;
}  // namespace vantrel::group13::mtr3swir01310kma
