// The 9568 x 6380 sensor of U3CMOS61040KMA and U3CMOS61040KPA (chip
// 0x1291, common/sensor_9568.h) on the board with I/O lines: the board's
// registers (boards/board1291io_map.h), the window forms by mode, the readout
// tables (known only by their first and last rows) and the start-up's
// rows. Description data only: common/sensor_1291_gated.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/board1291io_map.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_9568.h"
#include "models/core/register_program.h"

namespace vantrel::group17::u3cmos61040kma {

using sensor9568::Sen;

// The board's registers beyond the I/O-line board's.
namespace board = board1291io;
inline constexpr uint16_t kGateHeld = 0, kGateRunning = 0xFFFF;
// The colour camera's third mode reads a shorter line at full bandwidth
// than sensor9568::FullSpeedLine's (twice that at high bit depth, 12 times
// on a USB 2.0 row).
inline constexpr uint32_t kColourThirdLine = 590;

// The board's window rows by mode: the sensor's first row is
// sensor9568::StartRow, the board's column (x counted from the right edge,
// plus the offset, over 4) and its constant.
struct WindowForm {
  uint16_t columnOffset;
  uint16_t constant;
};
inline constexpr WindowForm kFullForm = {16, 0x2F}, kThirdForm = {0, 0x19}, kNinthForm = {0, 0x15};
inline constexpr uint16_t kHalfConstant = 0x1D;

// The readout tables, each led by the board's readout: the two full ones
// are a head of 72 rows by sample width and a tail of 85 they share (sent
// as two lists), the reduced ones 147 rows; only the rows below are known.
// The tail starts with sensor 0x000A, 0x000C and 0x0025; every table but
// the heads ends with sensor 0x0A96 = 1.
template <uint16_t kMode>
inline constexpr RegRow kHead[] = {{board::kReadout, kMode}, Unknown(71)};
inline constexpr RegRow kFullTail[] = {Sen(0x000A, 0x01), Sen(0x000C, 0x18), Sen(0x0025, 0x0A), Unknown(81),
                                       Sen(0x0A96, 0x01)};
template <uint16_t kMode>
inline constexpr RegRow kReduced[] = {{board::kReadout, kMode}, Unknown(145), Sen(0x0A96, 0x01)};
inline constexpr RowTable kHeads[2] = {Rows(kHead<1>), Rows(kHead<0>)};  // [high bit depth]
inline constexpr RowTable kReducedTables[3] = {Rows(kReduced<2>), Rows(kReduced<3>), Rows(kReduced<4>)};

// The start-up's rows: the sensor's power, 100 ms, the sensor woken.
inline constexpr RegRow kPowerUp[] = {{board::kSensorPower, 1}, Pause(100)};

}  // namespace vantrel::group17::u3cmos61040kma
