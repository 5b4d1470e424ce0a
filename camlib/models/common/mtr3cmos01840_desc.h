// MTR3CMOS01840KMA's sensor description: the monochrome 1200 x 1536 sensor
// (592 x 768 in its second mode) programmed through the board's I2C master
// (registers 0x8000-0x90FF, 8-bit values), its board's registers
// (boards/boardb01a_map.h), its start-up and readout tables, the open's
// chip check and the window rule. Description data only:
// common/sensor_01840.cpp reads it.
#pragma once

#include <cstdint>
#include <iterator>

#include "models/boards/boardb01a_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::group04::mtr3cmos01840kma {

// Sensor registers by name.
namespace sensor {
constexpr uint16_t kExposureHigh = 0x900C, kExposureLow = 0x900D;  // lines
constexpr uint16_t kLineHigh = 0x900E, kLineLow = 0x900F;          // clocks
constexpr uint16_t kFrameHigh = 0x9010, kFrameLow = 0x9011;        // lines
constexpr uint16_t kUpdate = 0x901D;    // 2 after timing and gain, 1 after the black level and at start, 0 at stop
constexpr uint16_t kTrigger = 0x9028;   // 0x22 in trigger mode
constexpr uint16_t kHighGain = 0x908D;  // 1: the low conversion gain
constexpr uint16_t kAnalogue = 0x9091;
constexpr uint16_t kGainMode = 0x9096;
constexpr uint16_t kDigitalHigh = 0x90C0, kDigitalLow = 0x90C1;
constexpr uint16_t kBlack = 0x90C4, kBlackNegative = 0x90C5;
}  // namespace sensor

// The board's registers beyond the I/O-line board's.
namespace board = boardb01a;

constexpr RegRow Pair(uint16_t reg, uint16_t value) { return {reg, value}; }

// The 66-pair start-up: its first pairs, the six 16-bit ramp values (high
// byte first), the general set-up of 0x9008-0x90BB with the default frame
// length, exposure and line length, and its two last pairs.
inline constexpr RegRow kStart[] = {
    Pair(0x90DB, 0x1F),
    Pair(0x90A2, 0),
    Pair(0x90A4, 0),
    Pair(0x90D4, 0),
    Pair(0x90D9, 1),
    Pair(0x80D5, 0),
    Pair(0x80D6, 0),
    Pair(0x82D5, 0),
    Pair(0x82D6, 200),
    Pair(0x84D5, 0x01),
    Pair(0x84D6, 0x90),
    Pair(0x86D5, 0x02),
    Pair(0x86D6, 0x58),
    Pair(0x88D5, 0x03),
    Pair(0x88D6, 0x20),
    Pair(0x8AD5, 0x03),
    Pair(0x8AD6, 0xE8),
    Unknown(4),
    Pair(sensor::kExposureHigh, 0x01),
    Pair(sensor::kExposureLow, 0x80),
    Pair(sensor::kLineHigh, 0x09),
    Pair(sensor::kLineLow, 0xC4),
    Pair(sensor::kFrameHigh, 0x01),
    Pair(sensor::kFrameLow, 0xA0),
    Unknown(37),
    Pair(0x9023, 6),
    Pair(sensor::kUpdate, 1),
};
constexpr size_t RowCount(const RegRow* rows, size_t n) {
  size_t count = 0;
  for (size_t i = 0; i < n; ++i) count += rows[i].reg == kUnknownRegister ? rows[i].value : 1;
  return count;
}
static_assert(RowCount(kStart, std::size(kStart)) == 66, "the start-up table has 66 pairs");

// The sensor's readout of each resolution, then the board's frame period
// {0xEC24, 0xEC25}.
inline constexpr RegRow kModeRows[2][7] = {{Pair(0x902A, 0), Pair(0x902D, 0x0A), Pair(0x9030, 0), Pair(0x9032, 0x11),
                                            Pair(0x9033, 0x0E), Pair(0x9015, 0), Pair(sensor::kUpdate, 2)},
                                           {Pair(0x902A, 0), Pair(0x902D, 0x0A), Pair(0x9030, 0), Pair(0x9032, 0x10),
                                            Pair(0x9033, 0x0E), Pair(0x9015, 3), Pair(sensor::kUpdate, 2)}};
inline constexpr uint16_t kFramePeriod[2][2] = {{10, 44640}, {5, 22320}};

// The open's chip check (0xB01A in 0xFF00 every 100 ms, the version byte,
// the version word in 0xFE00) and the window rule: 16-pixel columns, 4-row
// lines, at least 304 x 372.
constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = {0xFF00, 0xB01A, 100, 0, true, 0xFE00, false};
  s.roi = {16, 4, kAllResolutions, 0, 0, 304, 372, false};
  return s;
}
inline constexpr SonyIoSensor kSensor = IoSensor();

}  // namespace vantrel::group04::mtr3cmos01840kma
