// MTR3CMOS04160KPA's open, which a cooled camera of a later group shares:
// the chip identifier 0x1200 polled in board register 0xFF00 every 100 ms,
// then the firmware version word, without the board's version byte.
// Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/io_board.h"

namespace vantrel::mtr3cmos04160kpa {

inline constexpr uint16_t kChipId = 0x1200;
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false};

// The board's clock, which the exposure and the frame's tail past it count.
inline constexpr double kIoMHz = 50.0;

// The exposure's board registers: the lines the frame runs past its
// shortest, the exposure's lines (high and low word) and its clocks' low
// word (after the I/O block's two exposure words); the sensor's gain, two
// words through the bridge.
inline constexpr uint16_t kExtraLines = 0x7900, kLinesHigh = 0x7C00, kLinesLow = 0x7700;
inline constexpr uint16_t kExposureLowest = 0xEC10;
inline constexpr uint16_t kGainHigh = 0x1008, kGainLow = 0x1007;

// The sensor's fixed set-up through the bridge: two set-up words with the
// black level's base between them, then the bridge's second window on.
inline constexpr uint16_t kSetUpFirst = 0x104F, kBlackBaseWord = 0x104A, kSetUpSecond = 0x1049;
inline constexpr uint16_t kSecondWindow = 0x1100;
inline constexpr uint16_t kBlackBase = 0xA0F2;
inline constexpr RegRow kSetUp[] = {
    {kSetUpFirst, 0x7CC7}, {kBlackBaseWord, kBlackBase}, {kSetUpSecond, 0x9480}, {kSecondWindow, 1}};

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

namespace vantrel::group03 {

// The 48 bits of MTR3CMOS04160KPA's exposure in board ticks, high word first.
constexpr uint16_t k04160Exposure[3] = {vantrel::ioboard::kExposureHigh, vantrel::ioboard::kExposureLow,
                                        vantrel::mtr3cmos04160kpa::kExposureLowest};

}  // namespace vantrel::group03
