// The first board of the cooled 9568 x 6380 cameras without I/O lines
// (chip 0x1291), which also carries the 6064 x 4040 sensor: its open, its
// gate, frame memory, start flag and long-exposure control, the heater
// (0x2500 / 0x2700), the TEC block behind the power switch 0x4700 with its
// target (0x4800) and the latched temperature (0x8800), and the stop that
// powers the block down. The cameras that run it are
// models/group19/cooled_9568_revisions.cpp and atr3cmos24500kpc.cpp.
#pragma once

#include <cstdint>

#include "models/board/first9568_services.h"
#include "models/board/powered_cooling.h"
#include "models/boards/first9568_map.h"
#include "models/boards/io_board.h"
#include "models/common/first_cooled_board.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::first9568board {

// The board's registers: boards/first9568_map.h.

constexpr uint16_t kChipId = 0x1291;
constexpr double kTickMHz = 180.0;  // the trailer's tick counter
constexpr uint16_t kTrailerBytes = 68;

// The open: the chip in 0xFFFF, 100 ms before each read and 30 ms after a
// miss; then the readout index 1 and 100 ms.
constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 30, false, 0, false, false, 0, reg::kReadoutIndex, 1};
constexpr SonyBoardSensor BoardSensor(int32_t initialLine) { return {kOpen, 0, kTrailerBytes, initialLine}; }

// The TEC block, the heater, the TEC's target and the temperature: the
// board's (models/board/first9568_services.h).

// After the gate and the sensor's standby: 20 ms and the TEC block powered
// down.
void PowerDown(CSony& cam);

}  // namespace vantrel::first9568board
