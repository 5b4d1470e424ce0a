// The registers of the CMOS board of chip 0x1820 beyond those every CMOS
// board has (cmos_boards.h), and the chip identifier it answers: the
// readout mode by resolution and the crop of the sensor's frame (width in
// fours, height in rows, left, top), by which the board cuts the few columns
// and rows the sensor sends beyond the window; and the FPGA versions of the
// later boards, whose clocks and line lengths differ. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board1820 {

constexpr uint16_t kChipId = 0x1820;  // the chip identifier the board answers
constexpr uint16_t kReadoutMode = 0x2000;
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropLeft = 0xA600, kCropTop = 0xA800;
constexpr uint16_t kLaterFrom = 0x0501, kLaterTo = 0x0FFF;

}  // namespace vantrel::board1820
