// Transcript rows of the cooled boards whose bulk lists address the sensor
// directly (sensor registers of target 0x0120 beside the board's): the
// exposure list and the board's re-arm, as their cameras' documentation
// gives them.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::directsensor {

// The exposure list: the shutter SHS held, VMAX, the clocks (bits 32-47,
// 16-31, 0-15), line x SHS, line x H (bits 32-47, 16-31, 0-15), the lines,
// SHS and H.
inline Rows ExposureRows(uint32_t shs, uint32_t vmax, uint64_t clocks, uint32_t line, uint32_t lines, uint32_t h) {
  const auto b = [](uint16_t reg, uint64_t v) { return Row{'B', reg, static_cast<uint16_t>(v & 0xFFFF)}; };
  const auto s = [](uint16_t reg, uint32_t v) { return Row{'S', reg, static_cast<uint16_t>(v & 0xFF)}; };
  const uint32_t shutterClocks = line * shs;
  const uint64_t heightClocks = uint64_t{line} * h;
  return {s(0x302B, 1),
          s(0x302C, shs),
          s(0x302D, shs >> 8),
          s(0x302B, 0),
          b(0x0500, vmax >> 16),
          b(0x0600, vmax),
          b(0xEC05, clocks >> 32),
          b(0xEC06, clocks >> 16),
          b(0xEC10, clocks),
          b(0xEC30, shutterClocks >> 16),
          b(0xEC31, shutterClocks),
          b(0xEC24, heightClocks >> 32),
          b(0xEC0C, heightClocks >> 16),
          b(0xEC25, heightClocks),
          b(0xEC62, lines >> 16),
          b(0xEC63, lines),
          b(0xEC64, shs >> 16),
          b(0xEC65, shs),
          b(0xEC66, h),
          {'K', 0, 0}};
}

// The exposure list of t us at `clocksPerMicro`, line L clocks, frame F,
// margin M and rows R: lines = clocks / L + 0.5 (at least 4); S = F - lines
// while lines < F - M, else S = M and F = lines + M.
inline Rows Exposure(uint32_t t, uint32_t clocksPerMicro, uint32_t line, uint32_t frame, uint32_t margin,
                     uint32_t rows) {
  const uint64_t ticks = uint64_t{t} * clocksPerMicro;
  uint32_t lines = static_cast<uint32_t>(static_cast<double>(ticks) / line + 0.5);
  if (lines < 4) lines = 4;
  uint32_t shutter = margin;
  if (lines < frame - margin)
    shutter = frame - lines;
  else
    frame = lines + margin;
  return ExposureRows(shutter, frame, ticks, line, lines, rows);
}

// The re-arm: paused, the I/O unit off, `flush`, the stream free for 10 ms,
// then held, `flush`, the I/O unit on, `count` (the frames per trigger when
// kept), `flush`, the pause off, 10 ms.
inline Rows ReArm(const Rows& flush, const Rows& count) {
  const auto b = [](uint16_t reg, uint16_t v) { return Row{'B', reg, v}; };
  return Join<Row>({{{'Z', 0, 1}, b(0xEC00, 0)},
                    flush,
                    {b(0x0100, 0xFFFF), {'P', 0, 10}, b(0x0100, 0)},
                    flush,
                    {b(0xEC00, 1)},
                    count,
                    flush,
                    {{'Z', 0, 0}, {'P', 0, 10}}});
}

}  // namespace vantrel::test::cases::directsensor
