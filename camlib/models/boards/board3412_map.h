// The registers the bulk-list board of chip 0x3412, around the monochrome
// 4096 x 3072 paged sensor, adds to the I/O-line board's (io_board.h) and
// the wide I/O unit's (wide_io_map.h). Description data only.
#pragma once

#include <cstdint>

#include "models/boards/wide_io_map.h"

namespace vantrel::board3412 {
// The exposure in I/O ticks: high word, low word.
constexpr uint16_t kExposureTicksHigh = wideio::kExposureMid, kExposureTicksLow = wideio::kExposureLow;
// The sequencer's entry registers: the digital stage, the analogue code and
// the exposure in I/O ticks of the entry last chosen.
constexpr uint16_t kSequencerStage = wideio::kEntryGain, kSequencerAnalogue = wideio::kEntryGainLow;
constexpr uint16_t kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
}  // namespace vantrel::board3412
