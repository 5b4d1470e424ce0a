// The registers of the I/O blocks that count the exposure and the frame's
// readout in 48 bits of ticks, and whose sequencer entries carry their own
// shutter and gain, beyond the I/O-line boards' names (io_board.h): the
// exposure's and the readout's three words from the top (the top two where
// the 32-bit blocks keep their high and low words), a sequencer entry's
// shutter start in ticks (high, low word) where the other blocks keep the
// entry's gain and its time's high word, and its gain (with a low word after
// it on the boards whose gain takes two). Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::wideio {

constexpr uint16_t kExposureTop = ioboard::kExposureHigh, kExposureMid = ioboard::kExposureLow, kExposureLow = 0xEC10;
constexpr uint16_t kReadoutTop = ioboard::kFramePeriodHigh, kReadoutMid = ioboard::kFramePeriodHighLater,
                   kReadoutLow = ioboard::kFramePeriodLow;
constexpr uint16_t kEntryShutterHigh = 0xEC40, kEntryShutterLow = 0xEC41;
constexpr uint16_t kEntryGain = 0xEC42, kEntryGainLow = 0xEC43;

}  // namespace vantrel::wideio
