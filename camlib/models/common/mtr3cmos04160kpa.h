// MTR3CMOS04160KPA's open, which a cooled camera of a later group shares:
// the chip identifier 0x1200 polled in board register 0xFF00 every 100 ms,
// then the firmware version word, without the board's version byte.
// Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board1200_io_map.h"
#include "models/boards/io_board.h"

namespace vantrel::mtr3cmos04160kpa {

inline constexpr uint16_t kChipId = 0x1200;
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false};

// The board's clock, which the exposure and the frame's tail past it count.
inline constexpr double kIoMHz = 50.0;

// The sensor's gain, two words through the bridge (the board's registers
// are in models/boards/board1200_io_map.h).
inline constexpr uint16_t kGainHigh = 0x1008, kGainLow = 0x1007;

// The sensor's fixed set-up through the bridge: two set-up words with the
// black level's base between them, then the bridge's second window on.
inline constexpr uint16_t kSetUpFirst = 0x104F, kBlackBaseWord = 0x104A, kSetUpSecond = 0x1049;
inline constexpr uint16_t kSecondWindow = 0x1100;
inline constexpr uint16_t kBlackBase = 0xA0F2;
inline constexpr RegRow kSetUp[] = {
    {kSetUpFirst, 0x7CC7}, {kBlackBaseWord, kBlackBase}, {kSetUpSecond, 0x9480}, {kSecondWindow, 1}};

}  // namespace vantrel::mtr3cmos04160kpa

namespace vantrel::group03 {

// The 48 bits of MTR3CMOS04160KPA's exposure in board ticks, high word first.
constexpr uint16_t k04160Exposure[3] = {vantrel::ioboard::kExposureHigh, vantrel::ioboard::kExposureLow,
                                        vantrel::mtr3cmos04160kpa::kExposureLowest};

}  // namespace vantrel::group03
