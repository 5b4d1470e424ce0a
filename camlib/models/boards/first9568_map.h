// The registers of the first board of the cooled 9568 x 6380 cameras
// without I/O lines (chip 0x1291), which also carries the 6064 x 4040
// sensor, under the names its cameras give them: the gate, the readout
// index, the heater, the TEC's target, the temperature, the flush strobe,
// the long-exposure state and the start. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::first9568board::reg {
constexpr uint16_t kGate = ioboard::kGate;  // 0 stops, n frames, 0xFFFF free running
constexpr uint16_t kReadoutIndex = 0x0400;  // 1 once the chip answered
constexpr uint16_t kHeater = 0x2500, kHeaterLevel = 0x2700;
constexpr uint16_t kTarget = 0x4800;
constexpr uint16_t kTemperature = 0x8800;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kLongExposure = 0xB600;  // 1 while a long exposure is served
constexpr uint16_t kStart = 0xEE00;
}  // namespace vantrel::first9568board::reg
