// The registers of the I/O-line board of chip 0x1291 with the stream gate
// 0x0A00 (U3CMOS61040KMA, U3CMOS61040KPA, U3CMOS25940KPA) beyond the
// I/O-line board's (io_board.h): the sensor's power (1 or 2 before it
// starts), the readout (0 full at high bit depth, 1 full at 8 bits, 2 to 4
// reduced by 2, 3, 9), the trigger reset, the board's ISP switch; the
// exposure's clocks (high, low), the clocks before it, and the trigger
// frame's clocks (bits 32-47 and 0-15 in the frame period's registers, bits
// 16-31 beside them). Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::board1291io {

constexpr uint16_t kSensorPower = 0x0300, kReadout = sonyboard::kReadoutMode, kTriggerReset = 0xB400, kIsp = 0xF200;
constexpr uint16_t kExposureHigh = ioboard::kExposureHigh, kExposureLow = ioboard::kExposureLow;
constexpr uint16_t kDelayHigh = 0xEC42, kDelayLow = 0xEC43;
constexpr uint16_t kTriggerFrameTop = ioboard::kFramePeriodHigh, kTriggerFrameHigh = 0xEC29,
                   kTriggerFrameLow = ioboard::kFramePeriodLow;

}  // namespace vantrel::board1291io
