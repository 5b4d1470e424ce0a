// The registers of UCMOS01200KPC's colour 1280 x 960 sensor of 8-bit values
// at 16-bit addresses behind the C2630 board's bridge, which its camera
// writes by name (wider values high byte first): the reset, the output's
// size and offsets, the line and frame lengths, the exposure in sixteenths
// of a line over two registers, the coarse and fine gain and the line last
// written. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos01200kpcsensor {
constexpr uint16_t kReset = 0x0103;
constexpr uint16_t kOutputWidth = 0x3208, kOutputHeight = 0x320A, kOffsets = 0x3210;
constexpr uint16_t kLineLength = 0x320C, kFrameLength = 0x320E;
constexpr uint16_t kExposure = 0x3E01;  // lines x 16 over 0x3E01/0x3E02
constexpr uint16_t kCoarseGain = 0x3E08, kFineGain = 0x3E09;
constexpr uint16_t kLastWrite = 0x3228;
}  // namespace vantrel::ucmos01200kpcsensor
