// The monochrome or colour 6224 x 4168 Sony sensor (chip 0x1291) of the
// MTR3CMOS25940 cameras, whose 8-bit registers with 16-bit addresses sit
// behind the board's bridge window, timed by a 72 MHz line clock: its
// start-up rows, the rows of its three readouts (full, binned 2 and binned
// 3), its vertical window, its shutter, gain and conversion-gain codes, the
// line lengths of full bandwidth and the frame-rate bounds. The boards that
// carry it differ in their register maps; what they send of the sensor is
// the same. The readout programs are known only by their first rows, so
// these cameras run against the simulator only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
class PlBase;
}  // namespace vantrel

namespace vantrel::sensor6224 {

constexpr uint16_t kChipId = 0x1291;
constexpr double kLineMHz = 72.0;
constexpr uint32_t kFrameClock10 = 720000000;  // the line clock in 0.1 Hz
constexpr uint16_t kWidth = 6224, kHeight = 4168;
// The shortest frame is the window's height and this many lines.
constexpr uint32_t kFrameMargin = 56;
// The sensor reads this many rows beyond the window's height.
constexpr uint32_t kRowPad = 40;
constexpr uint32_t kInitialLine = 1200;

// Sensor register 0xHHLL = d through the board's bridge.
using vantrel::Sen;

// The sensor's standby (1 standby, 0 running) and its two black levels
// (two bytes each, low first).
constexpr uint16_t kStandby = 0x0000;
constexpr uint16_t kBlackLevelA = 0x0042, kBlackLevelB = 0x0044;
// Its drive (0x10, 0x11 through a long exposure) and its sync.
constexpr uint16_t kDrive = 0x0003, kSync = 0x01EE;
constexpr uint16_t kShutter = 0x0018;  // 15 bits, low byte first
// Both black levels of `level`: at high bit depth its two bytes, at 8 bits
// its low byte over 0x80.
inline RowList<4> BlackLevelRows(uint16_t level, bool high) {
  const uint8_t low = high ? level & 0xFF : 0x80, top = high ? (level >> 8) & 0xFF : level & 0xFF;
  return RowList<4>(Sen(kBlackLevelA, low), Sen(kBlackLevelA + 1, top), Sen(kBlackLevelB, low),
                    Sen(kBlackLevelB + 1, top));
}

// The sensor woken and set up at every start.
constexpr RegRow kStartRows[] = {Sen(0x0042, 0x00), Sen(0x0043, 0x00), Sen(0x0044, 0x00), Sen(0x0045, 0x00),
                                 Sen(0x01EE, 0x01), Sen(0x0000, 0x04), Sen(0x0003, 0x10), Sen(0x0051, 0x08),
                                 Sen(0x0113, 0x00), Sen(0x0007, 0x01)};

// The sensor's rows of the binned readouts (its readout mode first), 125
// each; the 124 after the first are not known here. They set sensor
// registers 0x0000-0x00FF (25), 0x0100-0x01FF (2), 0x0200-0x02FF (1),
// 0x0400-0x04FF (8), 0x0500-0x05FF (42), 0x0600-0x06FF (31), 0x0700-0x07FF
// (1) and 0x0A00-0x0AFF (14); the two readouts differ only in the first.
constexpr RegRow kBinned2Rows[] = {Sen(0x0001, 0x05), Unknown(124)};
constexpr RegRow kBinned3Rows[] = {Sen(0x0001, 0x07), Unknown(124)};

// The full readout: 48 rows by sample width (sensor registers 0x0000-0x00FF:
// 10, 0x0500-0x05FF: 18, 0x0600-0x06FF: 14, 0x0A00-0x0AFF: 6), then 76
// rows common to both widths; only their first rows are known here.
constexpr uint16_t kFullReadoutMode = 0x0001;  // sensor register: 0 is the full readout
constexpr RegRow kFull8Rows[] = {Sen(0x0002, 0x54), Unknown(47)};
constexpr RegRow kFullHighRows[] = {Sen(0x0002, 0x80), Unknown(47)};
constexpr RegRow kFullCommonRows[] = {Sen(0x000E, 0x18), Sen(0x0027, 0x06), Sen(0x0028, 0x00), Unknown(73)};

// The full readout's program where the board offers the sensor's low-noise
// readout, by sample width and low noise: 125 rows in ascending register
// order, of which these are known (how many unknown rows lie in each gap is
// not known either). Low noise sets 0x0001 and 0x02D3; at high bit depth it
// also takes the 8-bit lists' 0x0677 and 0x0A2F-0x0A37.
template <bool kHigh, bool kLowNoise>
inline constexpr RegRow kLowNoiseFullRows[] = {Sen(0x0001, kLowNoise ? 0x01 : 0x00),
                                               Sen(0x0002, kHigh ? 0x80 : 0x54),
                                               Unknown(4),
                                               Sen(0x000E, 0x18),
                                               Unknown(10),
                                               Sen(0x0027, 0x06),
                                               Sen(0x0028, 0x00),
                                               Unknown(50),
                                               Sen(0x02D3, kLowNoise ? 0x01 : 0x00),
                                               Unknown(20),
                                               kHigh ? Sen(0x0677, kLowNoise ? 0x33 : 0x11) : Unknown(1),
                                               Unknown(18),
                                               Sen(0x0A2F, kHigh && !kLowNoise ? 0x8F : 0x95),
                                               Sen(0x0A30, kHigh && !kLowNoise ? 0x01 : 0x00),
                                               Sen(0x0A31, kHigh && !kLowNoise ? 0x8F : 0x95),
                                               Sen(0x0A32, kHigh && !kLowNoise ? 0x01 : 0x00),
                                               Unknown(2),
                                               Sen(0x0A36, kHigh && !kLowNoise ? 0x8F : 0x95),
                                               Sen(0x0A37, kHigh && !kLowNoise ? 0x01 : 0x00),
                                               Unknown(8)};
static_assert(ProgramRows(kLowNoiseFullRows<false, false>) == 125 && ProgramRows(kLowNoiseFullRows<true, true>) == 125,
              "the full readout's program");

// The sensor's first window row for a window starting at row y of the
// readout `res` (0 full, 1 binned 2, 2 binned 3).
constexpr uint32_t StartRow(uint8_t res, uint32_t y) { return res == 1 ? 2 * y + 25 : res == 2 ? 3 * y + 27 : y + 25; }

// The sensor's vertical window: its first row and its row count for a
// window of h rows.
inline RowList<4> VerticalRows(uint32_t start, uint32_t h) {
  return RowList<4>(Sen(0x0008, start & 0xFF), Sen(0x0009, (start >> 8) & 0x3F), Sen(0x000A, (h + kRowPad) & 0xFF),
                    Sen(0x000B, ((h + kRowPad) >> 8) & 0x3F));
}

// The window's rows on a board that crops what the sensor sends: the
// sensor's cropping switches (on at full resolution), its vertical window
// and, at full resolution, its first column (in sixteens) and columns; then
// the board's crop registers `reg` {width in fours, height, left, top} with
// `left` and `top`.
struct BoardCrop {
  uint16_t reg[4];
  uint16_t left, top;
};
inline RowList<14> WindowRows(uint8_t res, uint32_t w, uint32_t h, uint32_t x, uint32_t y, const BoardCrop& crop) {
  constexpr uint16_t kCrop = 0x00A7, kCropB = 0x01D8, kLeft = 0x00A8, kColumns = 0x01DD;
  RowList<14> rows(Sen(kCrop, res == 0 ? 0x01 : 0x00), Sen(kCropB, res == 0 ? 0x04 : 0x00));
  for (const RegRow& r : VerticalRows(StartRow(res, y), h)) rows.Add(r);
  const uint32_t columns = w + kRowPad;
  if (res == 0) {
    rows.Add(Sen(kLeft, (x >> 4) & 0xFF));
    rows.Add(Sen(kLeft + 1, (x >> 12) & 1));
    rows.Add(Sen(kColumns, columns & 0xFF));
    rows.Add(Sen(kColumns + 1, (columns >> 8) & 0x7F));
  }
  rows.Add(RegRow{crop.reg[0], static_cast<uint16_t>(w / 4)});
  rows.Add(RegRow{crop.reg[1], static_cast<uint16_t>(h)});
  rows.Add(RegRow{crop.reg[2], crop.left});
  rows.Add(RegRow{crop.reg[3], crop.top});
  return rows;
}

// The board's crop origin of the binned readouts for a window whose right
// edge lies x columns short of the frame's (units of 4 columns), and the
// row it starts from.
constexpr uint32_t BinnedCropX(uint8_t res, uint32_t x) { return res == 1 ? (x + 8) / 4 : (x + 4) / 4; }
constexpr uint16_t kBinnedCropRow = 23;

// The shutter of an exposure: the frame length (VMAX, lines), the shutter
// (SHS, from the frame's start) and the exposure in line clocks.
struct Shutter {
  uint32_t lines;
  uint32_t vmax;
  uint32_t shs;
  uint32_t exposureClocks;
};
constexpr uint32_t kLongestFrame = 0xFFFFFFFD;

// Lines of `micros`: trunc(t x 72 / L + 0.5), 0 beyond 32 bits.
inline uint32_t ExposureLinesOf(uint32_t micros, uint32_t line) {
  return ExposureLines(micros, kLineMHz, static_cast<int32_t>(line));
}

// The frame of the precise rate (0.1 frames a second) at line length L:
// 720,000,000 / (L x rate), at least `minFrame`, then even. A rate of 0
// (never passed, but a divisor) takes the shortest frame.
inline uint32_t FrameLines(uint32_t line, uint32_t precise, uint32_t minFrame) {
  const uint64_t product = uint64_t{line} * precise;
  uint32_t vmax = product ? static_cast<uint32_t>(kFrameClock10 / product) : minFrame;
  if (vmax < minFrame) vmax = minFrame;
  return vmax + (vmax & 1u);
}

// The shutter of `lines` in a frame of `vmax` lines counted in single
// lines (`pairs` false) or in pairs of lines: a longer exposure stretches
// the frame to the lines and 1 (2) more, at most kLongestFrame, and takes
// the shortest shutter. The exposure clocks are L x (VMAX - SHS) (L x (VMAX
// - 2 SHS) in pairs), clamped to 32 bits.
inline Shutter ShutterOf(uint32_t lines, uint32_t vmax, uint32_t line, bool pairs) {
  const uint32_t step = pairs ? 2 : 1;
  if (lines < step) lines = step;
  Shutter s{lines, vmax, 1, 0};
  if (vmax > step && lines < vmax - step) {
    s.shs = pairs ? (vmax - lines) / 2 : vmax - lines;
  } else {
    const uint64_t stretched = uint64_t{lines} + step;
    s.vmax = stretched > kLongestFrame ? kLongestFrame : static_cast<uint32_t>(stretched);
    s.shs = 1;
  }
  const uint64_t clocks = uint64_t{line} * (s.vmax - step * s.shs);
  s.exposureClocks = clocks > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(clocks);
  return s;
}

// The gain's code, 4095 - 409500 / g (g at least 1), in 16 bits: 0 at
// unity, 2048 at twice.
constexpr uint16_t GainCode(uint16_t percent) {
  return static_cast<uint16_t>(4095u - 409500u / (percent ? percent : 1u));
}
// The gain range (sensor register 0x002F, with the conversion-gain bit) and
// its readout setting (0x004F) of a code.
constexpr uint8_t kHighRangeCode = 0x10;
constexpr uint8_t RangeOf(uint16_t code, bool hcg) {
  return static_cast<uint8_t>((code >= 3580 ? kHighRangeCode : 0) | (hcg ? 1 : 0));
}
constexpr uint8_t ReadoutOf(uint16_t code) { return code >= 3580 ? 0x04 : code >= 2043 ? 0x02 : 0x00; }
// A sequencer entry's gain range on the boards that sequence this sensor.
constexpr uint16_t SequencerRangeOf(uint16_t code) { return code >= 3580 ? 0x0410 : code >= 2043 ? 0x0200 : 0; }
// A sequencer entry on the boards that sequence this sensor (index 0xEC52):
// its exposure in ticks of the 72 MHz I/O clock (three words from 0xEC44),
// its shutter (0xEC48) and frame (0xEC49/0xEC4A) for `frame` lines counted
// in single lines or pairs, and the shutter in line clocks (0xEC40/0xEC41).
// Lines are (t x 72 + L / 2) / L, none beyond 32 bits.
inline RowList<9> SequencerExposureRows(uint32_t index, uint32_t micros, uint32_t line, uint32_t frame, bool pairs);
// A sequencer entry's gain: its range and the code one above the live gain's.
inline RowList<3> SequencerGainRows(uint32_t index, uint16_t code);

inline RowList<6> GainRows(uint16_t code, bool hcg) {
  return RowList<6>(Sen(0x0030, code & 0xFF), Sen(0x0031, (code >> 8) & 0x0F), Sen(0x0032, code & 0xFF),
                    Sen(0x0033, (code >> 8) & 0x0F), Sen(0x002F, RangeOf(code, hcg)), Sen(0x004F, ReadoutOf(code)));
}
// The conversion-gain switch alone: the gain range of the current gain.
constexpr RegRow CgRow(uint16_t gainPercent, bool hcg) { return Sen(0x002F, RangeOf(GainCode(gainPercent), hcg)); }
// That switch on a camera: the range of the pipeline's gain (unity until a
// pipeline holds one, and below unity) in one board write.
HRESULT WriteConversionGain(CUsb& cam, PlBase& pl, bool hcg);

// Line lengths at full bandwidth by readout (0 full, 1 binned 2, 2 binned
// 3), link (0 USB 2.0, 1 fast) and sample width (0 8 bits, 1 more).
constexpr uint16_t kLineBase[3][2][2] = {
    {{14400, 28800}, {1200, 2496}}, {{4712, 9424}, {906, 1200}}, {{2952, 5904}, {454, 780}}};
// The board's trigger-frame unit by link and sample width.
constexpr uint16_t kFrameUnit[2][2] = {{6000, 24000}, {500, 2000}};

// Frame-rate bounds in 0.1 frames a second: the shortest frame at the
// current line length, and the longest (32764 lines) at full bandwidth.
inline uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line) {
  const uint64_t product = uint64_t{minFrame} * line;
  return product ? static_cast<uint32_t>(kFrameClock10 / product) : 0;
}
constexpr uint32_t kLongestFrameLines = 32764;
// The slowest rate: a frame of `longest` lines of the line base, 0.1 frames
// a second, rounded up.
inline uint32_t MinFrameRate(uint32_t lineBase, uint32_t longest = kLongestFrameLines) {
  const uint64_t product = uint64_t{lineBase} * longest;
  return (product ? static_cast<uint32_t>(kFrameClock10 / product) : 0) + 1;
}

// The windows these cameras take: left and right to 16 columns, top and
// bottom to 4 rows, at least 32 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 32, 32, false};

inline RowList<9> SequencerExposureRows(uint32_t index, uint32_t micros, uint32_t line, uint32_t frame, bool pairs) {
  const uint64_t ticks = static_cast<uint64_t>(double(micros) * kLineMHz);
  const uint64_t lines = line ? (uint64_t{micros} * 72 + line / 2) / line : 0;
  const Shutter s = ShutterOf(lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines), frame, line, pairs);
  const uint64_t clocks = uint64_t{line} * s.shs;
  const uint32_t start = clocks > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(clocks);
  const auto W = [](uint16_t reg, uint64_t v) { return RegRow{reg, static_cast<uint16_t>(v & 0xFFFF)}; };
  return RowList<9>(W(0xEC52, index), W(0xEC44, ticks >> 32), W(0xEC45, ticks >> 16), W(0xEC46, ticks),
                    W(0xEC48, s.shs), W(0xEC49, s.vmax >> 16), W(0xEC4A, s.vmax), W(0xEC40, start >> 16),
                    W(0xEC41, start));
}
inline RowList<3> SequencerGainRows(uint32_t index, uint16_t code) {
  return RowList<3>(RegRow{0xEC52, static_cast<uint16_t>(index)}, RegRow{0xEC42, SequencerRangeOf(code)},
                    RegRow{0xEC43, static_cast<uint16_t>(code + 1u)});
}

}  // namespace vantrel::sensor6224
