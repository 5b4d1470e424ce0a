// The 1280 x 1024 sensor of large pixels (chip 0x9701) that MTR3CMOS01310KMA
// runs on an I/O-line board and ATR3CMOS01310KMA on a cooled one: its 8-bit
// registers sit behind the board's registers from 0x1000 on. What both
// cameras send of it is here once: the exposure's rows with the board's
// exposure timing, the gain pair, the frame rule, the window rows and the
// sequencer's entry rows. Data and pure rules only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "models/core/register_program.h"
#include "usb/reg_table.h"

namespace vantrel::sensor9701 {

// A sensor register as the board reaches it (16-bit values as computed).
constexpr RegRow Sensor(uint16_t reg, uint16_t value) { return {static_cast<uint16_t>(0x1000 + reg), value}; }

constexpr uint16_t kControl = 0x000;   // 0x10 running, 0x12 held while its frame changes
constexpr uint16_t kShutter = 0x00B;   // 28 bits in four registers, low first
constexpr uint16_t kRowStart = 0x016;  // the window's rows in 0x016 to 0x018
constexpr uint16_t kGainA = 0x11F, kGainB = 0x120;

constexpr uint32_t kRows = 1024;
constexpr uint32_t kFullFrame = 1055;  // the full window's frame in lines
// Line lengths on USB 2.0 at full resolution by speed level 0, 1, 2 and
// above: 8-bit, then deeper samples.
constexpr uint16_t kLineSlow[2][4] = {{7900, 3950, 2634, 1936}, {15800, 7900, 5268, 3872}};

// The gain pair (0x11F, 0x120): 0.04 a percent above 50 % (at most `most`),
// the first at least 4, the second within 2 to 15; HDR takes the fixed pair.
struct GainPair {
  uint16_t a, b;
};
inline GainPair GainPairOf(uint16_t gain, bool hdr, uint16_t most) {
  if (hdr) return {62, 4};
  const long k = std::max(0L, std::lround((int32_t{gain} - 50) * 0.04));
  const auto code = static_cast<uint16_t>(std::min(k, long{most}));
  return {std::max<uint16_t>(code, 4), std::clamp<uint16_t>(code, 2, 15)};
}

// The shortest frame of a window of `rows` sensor rows.
constexpr uint32_t FrameOfRows(uint32_t rows) { return rows + (rows <= kRows ? (kRows - rows) % 3 : 0) + 31; }

// A frame of `frame` lines holding `lines` of exposure: the sensor's
// shutter counts from the frame's end while the lines fit two short of
// it; longer exposures stretch the frame (28 bits at most) with no shutter.
struct FrameShutter {
  uint32_t frame, shutter;
};
constexpr FrameShutter FrameFor(uint32_t lines, uint32_t frame) {
  if (frame > 2 && lines < frame - 2) return {frame, frame - lines};
  return {lines >= 0xFFFFFFD ? 0xFFFFFFFu : lines + 2, 0};
}

// The exposure: the frame first with no shutter, then the shutter; the
// board's exposure in `ticks`, the shutter's clocks and the full frame's
// clocks at line length `line`.
constexpr RowList<19> ExposureRows(FrameShutter f, uint64_t ticks, uint32_t line) {
  const uint32_t s = f.shutter, shutterClocks = line * s;
  const uint64_t frameClocks = uint64_t{line} * kFullFrame;
  return RowList<19>(Sensor(kShutter, 0x1E), Sensor(kShutter + 1, 0), Sensor(kShutter + 2, 0), Sensor(kShutter + 3, 0),
                     RegRow{0x0500, LowWord(f.frame >> 16)}, RegRow{0x0600, LowWord(f.frame)}, Pause(5),
                     Sensor(kShutter, s & 0xFF), Sensor(kShutter + 1, (s >> 8) & 0xFF),
                     Sensor(kShutter + 2, (s >> 16) & 0xFF), Sensor(kShutter + 3, (s >> 24) & 0x0F),
                     RegRow{0xEC05, LowWord(ticks >> 32)}, RegRow{0xEC06, LowWord(ticks >> 16)},
                     RegRow{0xEC10, LowWord(ticks)}, RegRow{0xEC30, LowWord(shutterClocks >> 16)},
                     RegRow{0xEC31, LowWord(shutterClocks)}, RegRow{0xEC24, LowWord(frameClocks >> 32)},
                     RegRow{0xEC0C, LowWord(frameClocks >> 16)}, RegRow{0xEC25, LowWord(frameClocks)});
}

constexpr RowList<2> GainRows(GainPair g) { return RowList<2>(Sensor(kGainA, g.a), Sensor(kGainB, g.b)); }

// The window of w x h from (x, y): the board's crop from (`cropLeft` + x / 4,
// `cropTop`), the sensor's rows (twice as many binned) from row 18 with 4
// more.
constexpr RowList<7> WindowRows(bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t cropLeft,
                                uint16_t cropTop) {
  const auto top = static_cast<uint16_t>((binned ? 2 * y : y) + 18);
  const auto rows = static_cast<uint16_t>((binned ? 2 * h : h) + 4);
  return RowList<7>(RegRow{0x0B00, cropTop}, RegRow{0x0900, h},
                    RegRow{0x0A00, static_cast<uint16_t>((x >> 2) + cropLeft)},
                    RegRow{0x0800, static_cast<uint16_t>(w >> 2)}, Sensor(kRowStart, top),
                    Sensor(kRowStart + 1, static_cast<uint16_t>((top >> 8) + (rows << 3))),
                    Sensor(kRowStart + 2, static_cast<uint16_t>(rows >> 5)));
}

// The sequencer's entry `index`: its exposure ticks, its shutter and frame,
// the shutter's clocks; its gain pair.
constexpr RowList<9> SequencerExposureRows(uint32_t index, uint64_t ticks, FrameShutter f, uint32_t line) {
  const uint32_t shutterClocks = line * f.shutter;
  return RowList<9>(RegRow{0xEC52, LowWord(index)}, RegRow{0xEC44, LowWord(ticks >> 16)},
                    RegRow{0xEC46, LowWord(ticks)}, RegRow{0xEC47, LowWord((f.shutter >> 16) & 1)},
                    RegRow{0xEC48, LowWord(f.shutter)}, RegRow{0xEC49, LowWord(f.frame >> 16)},
                    RegRow{0xEC4A, LowWord(f.frame)}, RegRow{0xEC40, LowWord(shutterClocks >> 16)},
                    RegRow{0xEC41, LowWord(shutterClocks)});
}
constexpr RowList<2> SequencerGainRows(uint32_t index, GainPair g) {
  return RowList<2>(RegRow{0xEC52, LowWord(index)}, RegRow{0xEC43, LowWord((g.b << 8) + g.a)});
}

}  // namespace vantrel::sensor9701
