// Rows of the cooled group-4 boards' transcripts that several models'
// tables share, as data without the cameras' headers.
#pragma once

#include <cstdint>

#include "models_sony_bulk/sony_transcripts.h"

namespace vantrel::test::cases {

using sony::Row;
using sony::Rows;

constexpr Row kBulk = {'K', 0, 0};  // the end of a bulk list
constexpr Row kList = {'L', 0, 0};  // the end of a pair list
constexpr Row kAny = {'U', 0, 0};
constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint16_t value) { return {'S', reg, value}; }

// The frame memory flushed: its strobe around a FIFO reset.
inline const Rows kFlush = {B(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, B(0xB200, 0), {'P', 0, 1}};

// The boards that switch their TEC and fan block through the power register,
// which waits 20 ms before and 100 ms after its write: the block powered
// down, the fan and TEC off; the TEC's drive set up and powered.
inline const Rows kPowerDown = {{'P', 0, 40}, B(0x4200, 0), {'P', 0, 120}, B(0x4A00, 0), {'P', 0, 20}, B(0x4500, 0)};
inline const Rows kPoweredTecOn = {{'P', 0, 20}, B(0x4200, 0), {'P', 0, 120}, B(0x4900, 0), {'P', 0, 20},
                                   B(0x4400, 0), {'P', 0, 20}, B(0x4800, 48), {'P', 0, 40}, B(0x4200, 1)};

// The temperature register read (two transfers).
inline const Rows kTemperatureRead = {{'Q', 0x4000, 0}, {'Q', 0x4000, 0}};

}  // namespace vantrel::test::cases
