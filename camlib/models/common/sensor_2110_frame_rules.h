// The frame rules of the chip 0x2110 sensor on the I/O-line board with
// frame memory, whose exposure may stretch the line instead of the frame:
// the line-length increment of a long exposure (truncating or rounding by
// model), the exposure's frame in lines and in 27 MHz board clocks, and the
// fastest and slowest precise frame rates (0.1 frame per second) of a line
// length. Pure functions a description picks; the camera sends their rows.
#pragma once

#include <cstdint>

namespace vantrel::sensor2110 {

// How a model forms the per-line exposure and the longest exposure the
// spare lines hold before it divides by them.
enum class ExpoRounding : uint8_t { kTruncate, kRound };

// The line-length increment (signed) an exposure of `micros` needs at line
// length `line` when the frame holds at most 0xFFFB - `vbase` spare lines:
// positive when the exposure is longer than those lines hold, else negative
// (the caller keeps the line it has).
int32_t ExpoLines(uint32_t micros, uint32_t line, uint16_t vbase, ExpoRounding form);

// An exposure's programme: the board clocks of the exposure, the line
// (even, never below the line length), the exposure lines, the frame V and
// the sensor's VTS = V + 4, the frame in board clocks, the frame less the
// exposure, the sensor's half line, four lines in board clocks and the
// exposure register's value.
struct IoExposure {
  uint64_t clocks;
  uint32_t line;
  uint16_t lines;
  uint32_t frame, vts;
  uint64_t period;
  int64_t idle;
  uint32_t halfLine;
  int64_t fourLines;
  uint16_t exposure;
};
// `micros` at `lineLength` with the precise frame rate `precise` (0.1 frame
// per second) and the shortest frame of `vbase` lines.
IoExposure IoExposureOf(uint32_t micros, uint32_t lineLength, uint32_t precise, uint16_t vbase, ExpoRounding form);

// The fastest precise frame rate at `lineLength` in resolution `res` (0
// full, else binned); the products are formed in 64 bits, as the longer
// lines of the lower bandwidths overflow 32.
uint32_t GetMaxFrameRate(uint32_t lineLength, uint8_t res);
// The slowest: the longest frame the sensor counts (0 from a line of
// 49,440 on, which the precise rate's setter raises to 1).
uint32_t GetMinFrameRate(uint32_t lineLength);

}  // namespace vantrel::sensor2110
