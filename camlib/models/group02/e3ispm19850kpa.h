// E3ISPM19850KPA's sensor description: the sensor's registers by name, its
// chip check, its held-sensor data and its start-up, standby and readout
// rows. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/group02/held_sensor_desc.h"

namespace vantrel::group02::e3ispm19850kpa {

// Sensor registers by name; the wide values span registers from these up
// (low byte first).
namespace sensor {
constexpr uint32_t kClockMHz = 72;  // the sensor's clock, which its line length counts
constexpr uint16_t kHold = 0x303F;  // 1 holds the computed rows until 0
// The exposure: three rows of 0 ahead of it, the shutter (2 bytes), the
// frame length (3 bytes) and the line length (2 bytes).
inline constexpr uint16_t kExposureLead[] = {0x3008, 0x3009, 0x300A};
constexpr uint16_t kShutter = 0x303B, kFrameLength = 0x3038, kLineLength = 0x3036;
constexpr uint16_t kGain = 0x3042;      // 2 bytes, the 11-bit code
constexpr uint16_t kGainTail = 0x3044;  // 0 after the gain
// The window: the mode rows it sets again (0x3006 and 0x3033 by mode, the
// others fixed), the column start, the top row, the vertical offset and the
// two row ends.
constexpr uint16_t kWindowMode = 0x3006, kWindowMode2 = 0x3007, kWindowMode3 = 0x300B, kWindowMode4 = 0x3033;
constexpr uint16_t kColumnLow = 0x3058, kColumnHigh = 0x3059, kColumnTail = 0x305A, kColumnTail2 = 0x305B;
constexpr uint16_t kTopLow = 0x300F, kTopHigh = 0x3010, kOffsetLow = 0x3011, kOffsetHigh = 0x3012;
constexpr uint16_t kRowEndLow = 0x302F, kRowEndHigh = 0x3030, kRowEnd2Low = 0x3031, kRowEnd2High = 0x3032;
}  // namespace sensor

inline constexpr BoardChipCheck kOpen = {0xFF00, 0x283D, 100, 0, true, 0xFE00, false};

// Sensor records, each list one bulk request.
inline constexpr RegRow kPowerUp[] = {{0x36C1, 0x02}, {0x36C2, 0xF0}, {0x36C3, 0x00}, {0x36F7, 0x02}, {0x36F8, 0xC0}};
inline constexpr RegRow kFirstStart[] = {{0x3003, 0x77}, {0x36AA, 0x00}, {0x320B, 0x00}};
inline constexpr RegRow kSecondStart[] = {{0x3001, 0x10}, {0x3105, 0x00}, {0x3107, 0x02}, {0x3047, 0x04}};
// Pair lists, register by register over I2C.
inline constexpr RegRow kStandby[] = {{0x3000, 1}, Pause(20)};
inline constexpr RegRow kRelease[] = {Pause(25), {0x3000, 0}, Pause(20)};
inline constexpr HeldSensor kSensor = {sensor::kHold, 2320, 3648, false, true, Rows(kStandby), Rows(kRelease)};

// The readout registers of modes 0 (full), 1 (2 x 2) and 2 (3 x 3).
inline constexpr uint16_t kModeRows[][4] = {
    {0x3004, 0x04, 0x0D, 0x1E}, {0x3005, 0x03, 0x11, 0x18}, {0x3006, 0x10, 0x50, 0x10}, {0x3007, 0x00, 0x00, 0x00},
    {0x3013, 0x00, 0x00, 0x00}, {0x3014, 0x00, 0x00, 0x00}, {0x302F, 0x6E, 0x32, 0xD2}, {0x3030, 0x0E, 0x07, 0x04},
    {0x3031, 0x7E, 0x36, 0xD6}, {0x3032, 0x0E, 0x07, 0x04}, {0x3033, 0x10, 0x04, 0x04}};

// The window of a mode: horizontal start x times `xScale` + 120, vertical
// offset (vBase - H) / 8, the sensor's row ends at H + p and H + q, its
// registers kWindowMode and kWindowMode4, and the board's crop origin.
struct WindowForm {
  int32_t xScale, vBase, p, q;
  uint16_t r3006, r3033, boardX, boardY;
};
inline constexpr WindowForm kWindows[] = {
    {1, 3694, 16, 32, 0x30, 0x10, 4, 16}, {2, 1824, 16, 20, 0x70, 0x04, 2, 8}, {3, 1234, 32, 36, 0x30, 0x04, 1, 4}};

}  // namespace vantrel::group02::e3ispm19850kpa
