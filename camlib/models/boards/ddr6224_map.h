// The registers of the cooled 6224 x 4168 sensor's I/O-line board with
// frame memory beyond the bulk-list and I/O-line boards' names and those
// of its frame-memory board (io_ddr_map.h): the triggered frame's length
// (high, low word) and the short-exposure flag where the bulk-list boards
// keep their HDR factor, beside that board's line mode, sample width at
// full resolution and long exposure's gate and switch as this sensor's
// board takes them; and the frame less its guard before the next trigger
// (high, low word), the exposure's lines and one (high, low word) and the
// rows the board reads out, which every exposure writes.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_ddr_map.h"

namespace vantrel::ddr6224 {

constexpr uint16_t kLineMode = ioddr::kLineMode;                // 2000 above 8 bits, else 400
constexpr uint16_t kFullSampleWidth = ioddr::kFullSampleWidth;  // at full resolution: 3 above 8 bits, else 1
constexpr uint16_t kTriggerFrameHigh = 0x1F0A, kTriggerFrameLow = 0x1F0B, kShortFlag = 0x1F0C;
constexpr uint16_t kLongGate = ioddr::kLongGate, kLongSwitch = ioddr::kLongSwitch;
constexpr uint16_t kGuardedFrameHigh = 0x1F06, kGuardedFrameLow = 0x1F07;
constexpr uint16_t kExposureLinesHigh = 0xEC62, kExposureLinesLow = 0xEC63;
constexpr uint16_t kReadoutRows = 0xEC66;

}  // namespace vantrel::ddr6224
