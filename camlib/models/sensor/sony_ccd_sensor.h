// The sensors of the Sony CCD board of 32-bit registers: the board times
// the sensor itself, so what the sensor needs (its exposure in lines of the
// frame, its gain code, its line stretched by speed, link and sample width,
// its identifier and its readout timing at each start) is rows of the
// board's timing registers. The rules the cameras of the board share, and
// the sensor of the cameras the board's descriptions
// (sonyccd/cooled_ccd_board.h, sonyccd/uncooled_ccd_board.h) describe.
#pragma once

#include <cstdint>
#include <memory>

#include "models/core/sensor_rows.h"
#include "models/sensor/sensor.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel {

// The exposure's lines of a line of `line` clocks of `clockMHz`: t x clock /
// line + 0.5, 2^32 or more counting as 0, at least 1.
uint32_t SonyCcdExposureLines(uint32_t micros, double clockMHz, uint32_t line);
// The same on a board that counts a whole-number clock: (t x clock +
// line / 2) / line in 64 bits, a line of 0 or 2^32 or more lines counting
// as 1, at least 1.
uint32_t SonyCcdExposureLinesWhole(uint32_t micros, uint32_t clockMHz, uint32_t line);
// The exposure in a frame of `frame` lines: the shutter register 0x0075
// (frame - lines) << 14 (1 << 14 once the exposure outlasts the frame; that
// row's result is not kept), then the frame register 0x4000 (the frame, or
// lines + 1 when longer), whose result is the exposure's.
SensorRows SonyCcdExposureRows(uint32_t lines, uint32_t frame);
// The gain code of `percent` on a front end of factor k:
// trunc((20 log10(g x k) - 5.75) / 0.0358); 0 % (no logarithm) is code 0.
uint16_t SonyCcdGainCode(uint16_t percent, double k);
// The line's timing rows of a stretch b, 14 rows into `table` (28 words,
// the count returned), in the boards' order: 0x1000 the line's offset,
// 0x2000 and its five copies the line, then the packed positions
// A = (b << 13) + a0 (0x003A, 0x04D7, 0x04FF), C = b + c0 (0x04D8, 0x0500)
// and D = (b << 13) + b + d0 (0x04E2, 0x050A) as A, A, C, A, C, D, D.
struct SonyCcdPositions {
  uint32_t a0, c0, d0;
};
uint32_t SonyCcdLineRows(uint32_t* table, uint32_t offset, uint32_t line, uint32_t b, const SonyCcdPositions& p);

// The sensor of an uncooled (or cooled, `desc.cooled`) camera of the board;
// and that of a cooled camera of the board's first form, which starts with
// its link, timing, frame and binning, then runs.
std::unique_ptr<Sensor> NewCcdBoardSensor(const UncooledCcdBoardDesc& desc);
std::unique_ptr<Sensor> NewCooledCcdBoardSensor(const CooledCcdBoardDesc& desc);

}  // namespace vantrel
