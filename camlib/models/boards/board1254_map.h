// The registers of the bridged board of the colour sensor of chip 0x1254
// (MTR3CMOS15620KPA, MTR3CMOS20880KPA) beyond the I/O-line board's
// (io_board.h): the conversion gain it takes in every mode, the stream's
// enable ahead of the sensor's start and the gamma stage after its colour
// processing. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board1254 {
constexpr uint16_t kConversionGain = 0x0600;
constexpr uint16_t kStreamEnable = 0x0800;
constexpr uint16_t kGamma = 0xFA00;
}  // namespace vantrel::board1254
