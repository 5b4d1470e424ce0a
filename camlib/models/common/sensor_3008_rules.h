// The rules of the 3008 x 3008 sensor behind the board's bridge that every
// camera of it shares, cooled or not: the exposure's shutter, frame and
// frame time, the gain and black-level codes, the line length of a speed,
// the window's rows and the later boards' frame memory. Pure functions and
// one list sender.
#pragma once

#include <cstdint>

#include "models/common/sensor_3008_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

class CSonyCmos;

namespace sensor3008 {

// An exposure: the sensor's shutter line, the frame length and the frame
// time less 300 ms in line clocks (two's complement, 48 bits sent).
struct Exposure {
  uint32_t shutter, frame;
  uint64_t time;
};
// `micros` at `line` clocks a line (72 a microsecond, at least one line) in
// a window `height` rows high: the frame the height and 48 more while the
// exposure fits 3 lines short of it, the shutter from the frame's end
// counted in pairs of lines except at full resolution in low noise and in
// the 2 x 2 mode; a longer exposure stretches the frame to the lines and 3.
Exposure ExposureOf(uint32_t micros, uint32_t line, uint32_t height, uint8_t res, bool lowNoise);
// The exposure's rows: the shutter (15 bits), the frame length and the frame
// time on `map`'s registers.
RowList<7> ExposureRows(const Exposure& e, const BoardMap& map);

// 4095 - 409500 / g, 12 bits (g at least 1).
uint16_t GainCode(uint16_t percent);
// The level as it is at high bit depth, else in 64ths with 32 added.
uint16_t BlackLevelCode(uint16_t level, bool highBitDepth);
// The gain's and the black level's rows (the level twice, 14 bits).
RowList<2> GainRows(uint16_t percent);
RowList<4> BlackLevelRows(uint16_t level, bool highBitDepth);

// The line length of speed `level` (2 and above alike) at resolution `res`
// (2 and above alike): by link, sample width and, at full resolution over
// USB 3, low noise.
uint32_t LineOf(uint16_t level, uint8_t res, bool fastLink, bool wide, bool lowNoise);

// The window of w x h at x, y of resolution `res`: the sensor's rows and
// columns, the board's crop on `map` from `fullCropX` at full resolution
// (rows from `fullRowStart`), binned from (x + 4) / 4.
RowList<15> WindowRows(uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const BoardMap& map,
                       uint16_t fullCropX, uint16_t fullRowStart);

// The later boards' frame memory for a w x h window in one record list:
// slots of the frame's bytes and 4096 more, as many as 512,000,000 bytes
// hold less one (none in real time), then the frame in 1024-byte packets;
// the slot count kept in `slots`. The list's result.
HRESULT SendFrameMemory(CSonyCmos& cam, uint32_t w, uint32_t h, bool highBitDepth, bool realtime, uint16_t* slots);

}  // namespace sensor3008
}  // namespace vantrel
