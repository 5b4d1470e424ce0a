// The registers of the I2C-master board of MTR3CMOS06290KMA and its siblings
// beyond the Sony boards' (sonyreg): the board's binning switch and its
// binned rows. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3cmos06290kma {
constexpr uint16_t kBinning = 0xAA00, kBinningRows = 0xAC00;
}  // namespace vantrel::group07::mtr3cmos06290kma
