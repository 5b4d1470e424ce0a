// The board of chip 0x226A that carries the colour 4000 x 3000 sensor of
// U3CMOS12000KPA (sensor/sensor_4000x3000_map.h) beyond the I/O-line
// board's registers (io_board.h): the chip identifier it answers at the
// open, and the value its stream gate (ioboard::kGate) takes to run frames
// without end (0 holds them, n lets n through). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board226a {
constexpr uint16_t kChipId = 0x226A;
constexpr uint16_t kFreeRun = 0xFFFF;
}  // namespace vantrel::board226a
