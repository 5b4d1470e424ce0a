/*
 * Computes exposure, gain, black level, line length, packet layout and window for the sensor line,
 * and packs most of them into register rows for the caller to send. The work runs in two steps:
 * one function reduces the request to a small struct or number, and a second turns that into rows,
 * usually between a write of 1 and a write of 0 to the hold register so that the split bytes take
 * effect together. The line length comes first, since the exposure is counted in lines. No state
 * is kept between calls.
 */
#include "models/common/sensor_294a_rules.h"

#include <algorithm>

#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::sensor294a {
namespace {

constexpr uint16_t kHold = 0x302B, kShutter = 0x302C, kLongPair = 0x300E, kFrame = 0x30A9;
constexpr uint16_t kGain = 0x300A, kCoarse = 0x3012;
constexpr uint16_t kLineA = 0x3084, kLineB = 0x3086, kLineC = 0x30AC;

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value)}; }

// By link (USB 2, USB 3), speed and resolution: {8-bit, high bit depth}.
constexpr LineTable kLines = {
    {{{39600, 63000}, {25500, 42000}, {12000, 18000}, {3200, 6400}},
     {{19800, 39600}, {16800, 33600}, {6000, 12000}, {1920, 3840}},
     {{12000, 24000}, {12900, 25800}, {3300, 6600}, {1500, 3000}}},
    {{{3900, 7800}, {2480, 4960}, {2400, 2400}, {1620, 1620}},
     {{1950, 3900}, {1650, 3300}, {1200, 1200}, {810, 810}},
     {{1200, 2400}, {1320, 2640}, {720, 720}, {520, 520}}},
};

// By settle row and speed: {high bit depth, 8-bit}.
constexpr uint16_t kSettleMs[4][3][2] = {{{1800, 1300}, {1300, 600}, {900, 500}},
                                         {{1000, 600}, {900, 600}, {600, 300}},
                                         {{700, 300}, {300, 300}, {300, 300}},
                                         {{300, 300}, {300, 300}, {300, 300}}};

}  // namespace

uint16_t Usb2SettleMs(uint8_t row, uint16_t speed, bool highBitDepth) {
  // The sample-width index runs opposite to the line tables': high bit depth comes first here, so
  // row 0 at speed 0 gives 1800 ms for it and 1300 ms for 8-bit.
  return kSettleMs[std::min<unsigned>(row, 3)][std::min<uint16_t>(speed, 2)][highBitDepth ? 0 : 1];
}

FrameBase FrameBaseOf(uint8_t res, uint16_t height, bool fullRows) {
  if (res >= 2) return {1200, 8};
  if (res == 0 && fullRows) return {uint32_t{height} + 100, 12};
  return {uint32_t{height} / 2 + 100, 8};
}

Exposure ExposureOf(uint32_t micros, int32_t line, uint32_t minLines, const FrameBase& f) {
  return ExposureOfLines(std::max(LinesHalfUp(micros, kLineClockMHz, line), minLines), f);
}

// With base 2908 and margin 8, 500 lines give shutter 2408 in the unchanged frame, 3000 lines give
// shutter 8 and frame 3008, and 70500 lines give shutter 8 and frame 70 with the long flag, the
// remainder being dropped.
Exposure ExposureOfLines(uint32_t lines, const FrameBase& f) {
  // Past 16 bits of lines the sensor counts its frame in thousands of lines.
  if (lines > 0xFFFF) return {f.margin, lines / 1000, true};
  if (lines < f.base - f.margin) return {f.base - lines, f.base, false};
  return {f.margin, lines >= 0xFFF7 ? 0xFFFFu : lines + f.margin, false};
}

Exposure LaterExposureOf(uint32_t micros, int32_t line, uint8_t res, uint32_t height) {
  const uint32_t lines = std::max(LinesHalfUp(micros, kLaterLineClockMHz, line), 4u);
  struct Base {
    uint32_t frame, margin;
  };
  const Base b = res == 0   ? Base{height / 2 + 75, 5}
                 : res == 1 ? Base{height / 2 + 50, 5}
                 : res == 2 ? Base{height + 172, 7}
                            : Base{1182, 7};
  constexpr uint32_t kStretch = 12;
  // The limit uses the stretch of 12, not the margin, so the frame length runs on without a jump:
  // for base 1479, 1466 lines keep 1479 with shutter 13, and 1467 lines give 1467 + 12 = 1479 with
  // shutter at the margin.
  if (lines < b.frame - kStretch) return {b.frame - lines, b.frame, false};
  return {b.margin, lines >= 0xFFFFFFFFu - kStretch ? 0xFFFFFFFFu : lines + kStretch, false};
}

RowList<6> LaterShutterRows(uint32_t shutter) {
  RowList<6> rows;
  rows.Add(Row(kLongPair, 0));
  rows.Add(Row(kLongPair + 1, 0));
  rows.Add(Row(kHold, 1));
  rows.Add(Row(kShutter, shutter & 0xFF));
  rows.Add(Row(kShutter + 1, (shutter >> 8) & 0xFF));
  rows.Add(Row(kHold, 0));
  return rows;
}

// The same six writes as LaterShutterRows in another order: here the long-exposure pair is cleared
// inside the hold, together with the shutter, and not ahead of it.
RowList<6> HeldShutterRows(uint32_t shutter) {
  RowList<6> rows;
  rows.Add(Row(kHold, 1));
  rows.Add(Row(kShutter, shutter & 0xFF));
  rows.Add(Row(kShutter + 1, (shutter >> 8) & 0xFF));
  rows.Add(Row(kLongPair, 0));
  rows.Add(Row(kLongPair + 1, 0));
  rows.Add(Row(kHold, 0));
  return rows;
}

uint32_t LaterSensorLineOf(uint8_t res, bool highBitDepth, uint32_t line) {
  if (res == 2) return line;
  if (res < 2) return highBitDepth ? 2500 : 1280;
  return highBitDepth ? 960 : 540;
}

RowList<9> ExposureRows(const Exposure& e) {
  RowList<9> rows;
  rows.Add(Row(kHold, 1));
  rows.Add(Row(kShutter, e.shutter & 0xFF));
  rows.Add(Row(kShutter + 1, (e.shutter >> 8) & 0xFF));
  // The pair is written for short exposures too; otherwise one that follows a long exposure would
  // still have its frame counted in thousands of lines.
  rows.Add(Row(kLongPair, e.longExposure ? 0xE7 : 0));
  rows.Add(Row(kLongPair + 1, e.longExposure ? 0x03 : 0));
  rows.Add(Row(kFrame, e.frame & 0xFF));
  rows.Add(Row(kFrame + 1, (e.frame >> 8) & 0xFF));
  rows.Add(Row(kFrame + 2, (e.frame >> 16) & 0x0F));
  rows.Add(Row(kHold, 0));
  return rows;
}

Gain GainOf(uint16_t percent, bool doubled, bool coarse) {
  double x = percent * 0.01;
  if (doubled) x *= 2;
  return GainOfFactor(x, coarse);
}

Gain GainOfFactor(double x, bool coarse, bool capped) {
  uint8_t step = 0;
  if (coarse) {
    if (capped) x = std::min(x, 160.0);
    // Tested from the largest down, each step leaves a factor of 10 or more for the fine code, and
    // at most 20 when capped. A factor of 30 takes step 1 and leaves 15, whose code is 2048 -
    // 136.5, cut to 1911.
    if (x >= 80) {
      step = 3, x *= 0.125;
    } else if (x >= 40) {
      step = 2, x *= 0.25;
    } else if (x >= 20) {
      step = 1, x *= 0.5;
    }
  }
  // Below unity the code wraps in 11 bits, as the sensor reads it; a gain
  // of 0 has no reciprocal and takes the code of unity.
  if (x <= 0) return {0, step};
  // The cast goes through a signed integer because converting a negative double to an unsigned
  // type is undefined. A factor of 2 gives 1024; 0.8 gives -512, which the mask turns into 1536.
  return {static_cast<uint16_t>(static_cast<int32_t>(2048 - 2048 / x) & 0x7FF), step};
}

// `coarse` must match the value the gain was computed with: without the step's row, a code already
// divided by 2, 4 or 8 would go out alone.
RowList<5> GainRows(const Gain& g, bool coarse) {
  RowList<5> rows;
  rows.Add(Row(kHold, 1));
  rows.Add(Row(kGain, g.code & 0xFF));
  rows.Add(Row(kGain + 1, g.code >> 8));
  if (coarse) rows.Add(Row(kCoarse, g.step));
  rows.Add(Row(kHold, 0));
  return rows;
}

uint8_t BlackLevelByte(uint16_t level, bool highBitDepth) {
  // At high bit depth 800 becomes 50. In 8 bits the level is in effect multiplied by 4, so 10
  // becomes 40, and only the low byte is kept: 64 gives 0.
  const uint32_t value = highBitDepth ? level >> 4 : ((uint32_t{level} * 16) & 0xFFFF) >> 2;
  return static_cast<uint8_t>(value & 0xFF);
}

uint32_t LineOf(uint16_t level, uint8_t res, bool usb3, bool highBitDepth, bool swapFirstTwo) {
  unsigned r = std::min<unsigned>(res, 3);
  // Swapped after the clamp, so only 0 and 1 trade places: at top speed on USB 3 in 8 bits,
  // resolution 0 takes 1320 and not 1200.
  if (swapFirstTwo && r < 2) r = 1 - r;
  return LineOf(kLines, level, static_cast<uint8_t>(r), usb3, highBitDepth);
}

uint32_t LineOf(const LineTable& lines, uint16_t level, uint8_t res, bool usb3, bool highBitDepth) {
  return lines[usb3 ? 1 : 0][std::min<unsigned>(level, 2)][std::min<unsigned>(res, 3)][highBitDepth ? 1 : 0];
}

// All three register pairs take the same length, low byte first. It must stay below 65536 for the
// high part to be one byte; the longest in kLines, 63000, goes out as 0x18 and 0xF6.
RowList<8> LineRows(uint32_t line) {
  RowList<8> rows;
  rows.Add(Row(kHold, 1));
  for (const uint16_t reg : {kLineA, kLineB, kLineC}) {
    rows.Add(Row(reg, line & 0xFF));
    rows.Add(Row(reg + 1, line >> 8));
  }
  rows.Add(Row(kHold, 0));
  return rows;
}

RowList<7> HeldResetRows(uint16_t highGain) {
  RowList<7> rows;
  for (const RegRow& r : {Row(0x3000, 0x13), Row(0x3008, 0x00), Row(0x3019, 0x00), Row(kBlackLevelRegister, 0x00),
                          Row(0x3092, highGain), Row(0x3033, 0x30), Row(0x303C, 1)})
    rows.Add(r);
  return rows;
}

Packets PacketsOf(uint16_t width, bool highBitDepth, bool packets1024) {
  if (packets1024) {
    // Two bytes a pixel at high bit depth: 512 pixels a packet, else 1024;
    // a rest of fewer than 8 bytes rides in the last full packet.
    const unsigned shift = highBitDepth ? 9 : 10;
    const uint32_t full = width >> shift, rest = width & ((1u << shift) - 1);
    // The rest is counted in 16-byte units at either depth. A row of 4128 pixels in 8 bits is 4
    // full packets and 32 bytes over: layout 0x0204, 5 packets.
    const uint16_t layout = static_cast<uint16_t>((rest >> (shift - 6)) << 8 | full);
    return {layout, full + (rest >= (highBitDepth ? 4u : 8u) ? 1 : 0)};
  }
  // Here the rest counts 8-byte units: 4128 pixels in 8 bits give 8 full packets and 4 units,
  // layout 0x0408, 9 packets. A 16-bit width keeps the full count at 255 or less, clear of the
  // rest's bits.
  const uint32_t full = highBitDepth ? width >> 8 : width >> 9;
  const uint32_t rest = (highBitDepth ? width >> 2 : width >> 3) & 0x3F;
  return {static_cast<uint16_t>(rest << 8 | full), full + (rest != 0 ? 1 : 0)};
}

Window WindowOf(const WindowForm& form, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return WindowOf(form, 1, w, h, x, y);
}

Window WindowOf(const WindowForm& form, uint8_t times, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  Window win;
  win.board[0] = static_cast<uint16_t>(w / form.widthDiv);
  win.board[1] = h;
  win.packetWidth = w, win.packetHeight = h;
  if (!form.sensorList) {
    win.board[2] = static_cast<uint16_t>(x / form.widthDiv + 4);
    win.board[3] = static_cast<uint16_t>(y + 10);
    if (form.halfRows) win.packetWidth = 2u * w, win.packetHeight = h / 2u;
    return win;
  }
  win.board[2] = form.setupH, win.board[3] = form.setupV;
  const uint32_t a = uint32_t{times} * x + form.a0, b = uint32_t{times} * (uint32_t{x} + w) + form.b0;
  const uint32_t c = y / form.rowDiv + form.rowPlus;
  // For 1404 rows from row 700 in k2808Form the start is 700 / 4 + 1 = 176 and the rows left out
  // are (2808 - 1404) / 4 = 351; `times` scales neither.
  const uint32_t d = static_cast<uint32_t>((int32_t{form.full} - h) / form.rowDiv);
  const uint32_t e = uint32_t{times} * h + form.e0, f = uint32_t{times} * h + form.f0;
  const uint32_t values[][2] = {{0x3034, 0},
                                {0x3035, 1},
                                {0x3036, a & 0xFF},
                                {0x3037, (a >> 8) & 0x3F},
                                {0x3038, b & 0xFF},
                                {0x3039, (b >> 8) & 0x3F},
                                {0x30DD, 1},
                                {0x30E0, c & 0xFF},
                                {0x30E1, (c >> 8) & 0xFF},
                                {0x30DE, d & 0xFF},
                                {0x30DF, (d >> 8) & 0x3F},
                                {0x30E2, 0},
                                {0x312F, form.k},
                                {0x3130, e & 0xFF},
                                {0x3131, (e >> 8) & 0x1F},
                                {0x3132, f & 0xFF},
                                {0x3133, (f >> 8) & 0x1F}};
  // The 17 entries fill the window's row list exactly, so another register needs a larger list.
  for (const auto& v : values) win.sensor.Add(Row(static_cast<uint16_t>(v[0]), v[1]));
  return win;
}

RECT NormalizeRect(RECT r, uint8_t res, bool triggerMode, int32_t width, int32_t height, int32_t minWidth,
                   int32_t minHeight) {
  if (triggerMode) return RECT{0, 0, 0, 0};
  const RoiRule align = {res < 2 ? 24 : 8, 4, 0, 0, 0, 0, 0, false};
  NormalizeRoiRule(&r, align, res, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  // A row whose width (or height) is no multiple of the alignment would
  // have its far edge rounded past the sensor: it stays on the edge.
  r.right = std::min(r.right, width);
  r.bottom = std::min(r.bottom, height);
  // Growing comes last because clipping to the edge can leave the rectangle below the minimum; its
  // alignment of 1 keeps an edge that was clipped to an odd size.
  const RoiRule grow = {1, 1, 0x3, 0, 0, minWidth, minHeight, false};
  NormalizeRoiRule(&r, grow, res, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  return r;
}

}  // namespace vantrel::sensor294a
