// The registers of MTR3CMOS04160KPA's board of chip 0x1200, which a cooled
// camera of a later group shares, beyond the I/O-line boards' names: the
// exposure's lines, its clocks' lowest word, a sequencer entry's clocks, the
// window's rows, the row bands and the frame memory's sizes, many of them
// where the other I/O-line boards keep other registers. Description data
// only.
#pragma once

#include <cstdint>

#include "models/boards/wide_io_map.h"

namespace vantrel::mtr3cmos04160kpa {

// The exposure: the lines the frame runs past its shortest, the exposure's
// lines (high and low word) and its clocks' low word (after the I/O block's
// two exposure words).
inline constexpr uint16_t kExtraLines = 0x7900, kLinesHigh = 0x7C00, kLinesLow = 0x7700;
inline constexpr uint16_t kExposureLowest = wideio::kExposureLow;

// A sequencer entry's own registers beside the I/O block's gain and lines:
// the exposure's clocks and the tail past it, high and low words.
inline constexpr uint16_t kSequencerClocksHigh = 0xEC45, kSequencerClocksLow = 0xEC46;
inline constexpr uint16_t kSequencerTailHigh = 0xEC47, kSequencerTailLow = 0xEC48;

// The window's rows on the board: the first row read, the shortest frame
// (the rows and 12), the last row, the row offset and the rows again for
// the readout (first row and count).
inline constexpr uint16_t kWindowTop = 0x8000, kFrameRows = 0x6300, kWindowBottom = 0x8500;
inline constexpr uint16_t kRowOffset = 0x8600, kReadTop = 0x8700, kReadRows = 0x8701;
// Row bands: the list's reset strobe (0 then 1), then per band its first
// row from the sensor's bottom edge and its rows.
inline constexpr uint16_t kBandReset = 0x6600, kBandStart = 0x6700, kBandRows = 0x6701;
// The frame memory's sizes: a slot's bytes (low word, a multiple of 8, and
// high word) and all slots' bytes (low, high).
inline constexpr uint16_t kSlotBytesLow = 0x5200, kSlotBytesHigh = 0x5400;
inline constexpr uint16_t kMemoryBytesLow = 0x5600, kMemoryBytesHigh = 0x5800;

}  // namespace vantrel::mtr3cmos04160kpa
