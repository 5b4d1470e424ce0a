// What the uncooled USB 3 cameras of the 4640-wide sensors share: the
// board's chip check at open (chip 0x1200 in 0xFFFF), line lengths that a
// USB 2.0 registration doubles at high depth, the bin mode and readout
// format of a resolution in 0x2000/0x1200, and the window rule of the
// models with a window in the board. Description data and small rules only.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::uncooled4640 {

// Chip 0x1200 read 100 ms after each start of a read, for 2 s.
inline constexpr BoardChipCheck kPacedOpen = {
    sensor1200::kChipRegister, sensor1200::kChipId, 100, 0, false, 0, false, false, 2000};
// The same, then the board's version byte (request 0x10) and its version
// word in 0xFEFF, whose read's result is the open's.
inline constexpr BoardChipCheck kVersionedOpen = {
    sensor1200::kChipRegister, sensor1200::kChipId, 100, 0, true, sensor1200::kVersionRegister, false, true, 2000};

// A line length of the tables, doubled (16 bits) on a USB 2.0
// registration at high depth: the link carries half the samples a line.
constexpr uint16_t OnLink(uint16_t line, bool fast, bool wide) {
  return !fast && wide ? static_cast<uint16_t>(line * 2u) : line;
}

// Lines of t microseconds at `clocksPerUs` for a line of `line` clocks,
// half a line up, truncated (a line of no clocks gives none).
inline uint64_t LinesOf(uint32_t micros, double clocksPerUs, uint32_t line) {
  if (line == 0) return 0;
  return static_cast<uint64_t>(micros * clocksPerUs / line + 0.5);
}

// A bin mode (0x2000) and readout format (0x1200) pair of a resolution.
struct BinMode {
  uint16_t bin, format;
};

// Edges on 24 columns and even rows; at the resolutions of `mask` a window
// at least 240 x 240 and all zero the whole frame.
constexpr RoiRule WindowRule(uint32_t mask) { return {24, 2, mask, 0, 0, 240, 240, false}; }

// The board's window registers.
inline constexpr uint16_t kWindowRegisters[4] = {sensor1200::kWinWidth, sensor1200::kWinHeight, sensor1200::kWinLeft,
                                                 sensor1200::kWinTop};

}  // namespace vantrel::uncooled4640
