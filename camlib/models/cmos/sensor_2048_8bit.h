// The bodies that the cameras of the 2048 x 1536 colour sensor with 8-bit
// register numbers (UCMOS03100KPE's) share with the models that carry the
// same sensor: the exposure in rows whose length follows the blanking, the
// window's width, the resolution and the speed; the gain code; the window's corners kept
// to the resolution's column step and even rows; and the standby, which
// holds the sensor in reset.
#pragma once

#include <cstdint>

#include "device/cam_types.h"
#include "host/types.h"

namespace vantrel {

class CCmos;
class PlBase;

namespace sensor2048x8 {

inline constexpr uint16_t kReset = 0x0D, kExposureLines = 9;
// The window's first row and column and its rows and columns less one, the
// blanking between lines and between frames, the clock's divider, the row
// and column modes (binning and skipping) and the four colours' gains.
inline constexpr uint16_t kRowStart = 0x01, kColumnStart = 0x02, kRows = 0x03, kColumns = 0x04;
inline constexpr uint16_t kHBlank = 0x05, kVBlank = 0x06, kClock = 0x0A;
inline constexpr uint16_t kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
inline constexpr uint32_t kClocksPerUs = 48;
// What a row adds to the blanking and the window's columns at each
// resolution (full, 2:1, 3:1), and the shortest row there, in pixel clocks
// before the speed's divider.
inline constexpr uint16_t kRowPart[3] = {369, 695, 1013}, kShortestRow[3] = {647, 1305, 1947};

// The row length in pixel clocks of a window `width` columns wide after
// `blanking`, at resolution `res` and speed `speed`.
uint32_t RowLength(uint32_t res, uint16_t blanking, uint16_t width, uint32_t speed);

// A gain in percent as the value of each of the four gain registers: 0x100
// + x for x = 15 x percent / 100 from 1 to 63, 0x100 + x / 2 + 64 from 64 to
// 127, else 0x100 + 15 (x1).
uint16_t GainValue(uint16_t percent);

// The exposure of the 8-bit pipeline (a still switch writes its lines at
// still timings); false when there is no 8-bit pipeline.
bool Pipeline8ExpoTime(PlBase& pl, uint32_t* micros);

// Even top and bottom (the top down, the bottom up) and the left and right
// edges on the resolution's column step (2 at resolution 1, 6 at 2, else
// 1): the left down, the right up past it.
void NormalizeRoi(RECT* rect, uint32_t res);

// The sensor held in reset; the write's result.
HRESULT Standby(CCmos& cam);

}  // namespace sensor2048x8
}  // namespace vantrel
