// The registers of MTR3ISPM02070KPA's board beyond the Sony boards'
// (sonyreg), and its FPGA version word: the board's conversion-gain switch (1
// for a high conversion gain, written before the sensor's), and the version
// from which the board clocks the sensor at 60 MHz and takes the later line
// table. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm02070kpa {
constexpr uint16_t kLaterFrom = 0x0500;
constexpr uint16_t kConversionGain = 0x8400;
}  // namespace vantrel::group07::mtr3ispm02070kpa
