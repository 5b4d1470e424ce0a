// MTR3CMOS02070KPA's sensor description: the registers of its sensor's
// pages 0x02 and 0x03 by name, the board registers it adds to the I/O-line
// board's and its fixed start-up rows. Description data only:
// common/sensor_02070.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/core/register_program.h"

namespace vantrel::group02::mtr3cmos02070kpa {

// Sensor registers by name: (page << 8) | register.
namespace sensor {
constexpr uint16_t kStandby = 0x0203;     // 0x01 stands the sensor by
constexpr uint16_t kOperate = 0x0200;     // 0x00 ends the start-up
constexpr uint16_t kHold = 0x0201;        // 0x01 holds the rows written until it returns to 0x00
constexpr uint16_t kShutter = 0x0220;     // 3 bytes: bits 0-7, 8-15, bit 16
constexpr uint16_t kGain = 0x0214;        // 2 bytes: bits 0-7, bits 8-9
constexpr uint16_t kBlackLevel = 0x020A;  // 2 bytes: bits 0-7, the rest
// The window, each value in two registers: low byte, bits 8-10.
constexpr uint16_t kTop = 0x0238, kRows = 0x023A, kLeft = 0x023C, kColumns = 0x023E;
}  // namespace sensor

// Board registers this camera adds to the I/O-line board's.
namespace board {
constexpr uint16_t kLineLength = 0x0700;
constexpr uint16_t kFrameHigh = 0x0500, kFrameLow = 0x0600;  // the frame length
// A sequencer entry: the exposure in I/O ticks (48 bits, top word first),
// the shutter, the frame length, the shutter in clocks and the gain code.
constexpr uint16_t kSequencerTicksTop = 0xEC44, kSequencerTicksHigh = 0xEC45, kSequencerTicksLow = 0xEC46;
constexpr uint16_t kSequencerShutter = 0xEC48;
constexpr uint16_t kSequencerFrameHigh = 0xEC49, kSequencerFrameLow = 0xEC4A;
constexpr uint16_t kSequencerShutterClocksHigh = wideio::kEntryShutterHigh,
                   kSequencerShutterClocksLow = wideio::kEntryShutterLow;
constexpr uint16_t kSequencerGain = wideio::kEntryGainLow;
}  // namespace board

// A sensor register by its 16-bit address, through the board's bridge.
using vantrel::Sen;

// The start-up's rows: the sensor's clocks (a failure ends the start-up),
// its set-up and its readout.
inline constexpr RegRow kClockRows[] = {Sen(0x025C, 0x28), Sen(0x025D, 0x00), Sen(0x025E, 0x20), Sen(0x025F, 0x00),
                                        Pause(10)};
inline constexpr RegRow kSetupRows[] = {Sen(0x0212, 0x2C), Sen(0x0213, 0x01), Sen(0x030B, 0x07), Sen(0x0310, 0x12),
                                        Sen(0x03ED, 0x38)};
inline constexpr RegRow kReadoutRows[] = {Sen(0x0207, 0x41), Sen(0x0205, 0x00), Sen(0x0244, 0xF0), Sen(0x0209, 0x10)};

}  // namespace vantrel::group02::mtr3cmos02070kpa
