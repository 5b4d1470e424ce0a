// The registers of the large-format CMOS cameras' board, whose FPGA may
// frame the picture itself: the sensor's line in fours less 3 and the rows
// it reads, the readout mode by resolution, the switch that has the FPGA
// frame the picture (and send its tail), and the picture it frames (width in
// fours, height, left, top), the FPGA's version and what follows the
// pictures of one that frames them. Other CMOS boards hold their frame
// length where this board has the switch (cmos_boards.h). Description data
// only.
#pragma once

#include <cstdint>

namespace vantrel::largeformatboard {

constexpr uint16_t kLine = 0x0000, kRows = 0x0001;
constexpr uint16_t kReadoutMode = 0x2000;
constexpr uint16_t kFraming = 0x4000;  // 1: the FPGA frames the picture
constexpr uint16_t kPictureWidth = 0xA200, kPictureHeight = 0xA400, kPictureLeft = 0xA600, kPictureTop = 0xA800;
// The FPGA's version word (read with request 0x0C); the versions of an
// FPGA that frames the picture run from the model's first to
// kLastFramingVersion, and such an FPGA sends kFramingTail bytes after each
// picture.
constexpr uint16_t kFpgaVersion = 0xFEFF;
constexpr uint16_t kLastFramingVersion = 4095;
constexpr uint16_t kFramingTail = 52;

}  // namespace vantrel::largeformatboard
