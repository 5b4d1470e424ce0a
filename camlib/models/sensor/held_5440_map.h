// The registers of the colour 5440 x 3648 Sony sensor whose computed rows
// its register 0x303F holds, behind the short-trailer board of chip 0x283D,
// by name, and the clock its line length counts; the wide values span
// registers from these up (low byte first). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::held5440::sensor {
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
}  // namespace vantrel::held5440::sensor
