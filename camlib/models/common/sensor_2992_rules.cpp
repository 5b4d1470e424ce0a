/*
 * Arithmetic for the sensor's line length, exposure, window and heater value; the functions keep
 * no state and send nothing themselves, but return numbers or register rows for the camera to
 * send. LineOf comes first, since an exposure is counted in lines of that length and is stale once
 * it changes. ExposureOf's result goes through ShutterOf, which adds the sensor's shutter rows and
 * the delay that ExposureRows then needs. SequencerExposureOf makes the same frame and shutter
 * choice for one sequencer entry.
 */
#include "models/common/sensor_2992_rules.h"

#include <algorithm>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_3008_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::sensor2992 {
namespace {

// Board registers of the exposure.
namespace reg {
using board27::kFrameHigh, board27::kFrameLow;
constexpr uint16_t kGuardHigh = 0x1F06, kGuardLow = 0x1F07;
constexpr uint16_t kTriggerFrameHigh = 0x1F0A, kTriggerFrameLow = 0x1F0B;
constexpr uint16_t kClocks[3] = {wideio::kExposureTop, wideio::kExposureMid,
                                 wideio::kExposureLow};  // bits 32-47, 16-31, 0-15
constexpr uint16_t kDelayHigh = ioboard::kShutterHigh, kDelayLow = ioboard::kShutterLow;
constexpr uint16_t kReadout[3] = {wideio::kReadoutTop, wideio::kReadoutMid,
                                  wideio::kReadoutLow};  // bits 32-47, 16-31, 0-15
constexpr uint16_t kLinesHigh = 0xEC62, kLinesLow = 0xEC63;
constexpr uint16_t kPlainFrame = 0xEC66;
}  // namespace reg
constexpr uint16_t kShutter = 0x0016;  // sensor, 15 bits
// The window's sensor registers (page << 8 | byte) and board crop.
namespace window {
constexpr uint16_t kOn = 0x0005, kFullColumns = 0x00A5, kFirstRow = 0x0006, kRows = 0x0008, kColumnMode = 0x0187;
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
}  // namespace window

// The frame stretched to `lines` and 3, held below 32 bits' end.
constexpr uint32_t Stretched(uint32_t lines) { return lines >= 0xFFFFFFFCu ? 0xFFFFFFFCu : lines + 3; }

// Rows read out by resolution, the full sensor's beyond the table.
constexpr uint32_t RowsOf(uint8_t res) { return res == 1 ? 1548 : res == 2 ? 1046 : 3048; }
constexpr uint32_t kReadoutMargin = 80;

// A product of line clocks in board clocks, truncated.
uint64_t BoardClocks(uint32_t line, uint32_t count) {
  // The first factor is a double, so a long exposure's product cannot wrap at 32 bits. At 72 and
  // 50 MHz, 3 lines of 750 clocks give 1562.5, cut to 1562.
  return static_cast<uint64_t>(static_cast<double>(line) * count * kBoardClockMHz / kLineClockMHz);
}

// Line lengths by speed 0, 1, 2 where they differ from the 3008 x 3008
// sensor's (the full resolution over USB 3 and every USB 2.0 line are the
// same): USB 3's 2 x 2 mode, and its 3 x 3 mode {high, 8 bits}.
constexpr uint16_t kHalfFast[3] = {1500, 1004, 750};
constexpr uint16_t kThirdFast[3][2] = {{800, 740}, {536, 496}, {400, 376}};

constexpr uint16_t kHeater[] = {350, 250, 150, 0};

}  // namespace

Exposure ExposureOf(uint32_t micros, uint32_t line, uint32_t height, uint8_t res, bool lowNoise) {
  Exposure e{};
  e.clocks = static_cast<uint64_t>(micros * kBoardClockMHz);
  e.lines = std::max<uint32_t>(LinesHalfUp(micros, kLineClockMHz, static_cast<int32_t>(line)), 1);
  e.frame = height + kFrameMargin;
  e.shutter = 3;
  e.span = 3;
  // With a frame of 3100 lines, an exposure of 3096 still fits and leaves a span of 4; 3097 does
  // not, and the frame becomes 3097 + 3, so the span never falls below 3.
  const bool fits = e.lines < e.frame - 3;
  if (fits) e.span = e.frame - e.lines;
  if (res <= 2) {
    if (fits) {
      // These two modes program half the span: 1000 lines in a frame of 3100 leave a span of 2100
      // and a shutter of 1050. The span is kept whole for the delay.
      const bool halved = (res == 0 && !lowNoise) || res == 2;
      e.shutter = halved ? e.span / 2 : e.span;
    } else {
      e.frame = Stretched(e.lines);
    }
  }
  e.rows = RowsOf(res);
  // A line length of 0 never reaches the board; it leaves no guard time.
  e.guard = e.frame - (line ? kGuardClocks / line : 0);
  // Counts the resolution's full rows, not the window's height, so a smaller window does not
  // shorten it: 2 x 2 mode takes 1548 + 80 lines.
  e.readout = static_cast<uint64_t>((e.rows + kReadoutMargin) * (line * kBoardClockMHz / kLineClockMHz));
  return e;
}

ShutterList ShutterOf(const Exposure& e, uint32_t line, uint16_t fpgaVersion, bool singleTriggered) {
  ShutterList s;
  uint32_t shutter = e.shutter, span = e.span;
  // Before this version the delay follows the shutter as programmed, halved or not, and a single
  // trigger changes nothing; from it on the delay follows the whole span.
  if (fpgaVersion < kFrameLengthVersion) {
    span = e.shutter;
  } else {
    const uint32_t frame = singleTriggered ? e.lines : e.frame;
    if (singleTriggered) shutter = span = 3;
    s.rows.Add(RegRow{reg::kTriggerFrameHigh, static_cast<uint16_t>(frame >> 16)});
    s.rows.Add(RegRow{reg::kTriggerFrameLow, static_cast<uint16_t>(frame & 0xFFFF)});
  }
  // Low byte first, then the upper 7 bits: 1050 (0x041A) goes out as 0x1A and 0x04.
  s.rows.Add(Sen(kShutter, shutter & 0xFF));
  s.rows.Add(Sen(kShutter + 1, (shutter >> 8) & 0x7F));
  s.delay = BoardClocks(line, span);
  return s;
}

RowList<15> ExposureRows(const Exposure& e, uint64_t delay, uint32_t height) {
  // The rows below fill all 15 places, so another register needs a longer list here and in the
  // declaration.
  RowList<15> rows;
  const auto add = [&rows](uint16_t r, uint64_t v) { rows.Add(RegRow{r, static_cast<uint16_t>(v & 0xFFFF)}); };
  add(reg::kFrameHigh, e.frame >> 16);
  add(reg::kFrameLow, e.frame);
  add(reg::kGuardHigh, e.guard >> 16);
  add(reg::kGuardLow, e.guard);
  for (int i = 0; i < 3; ++i) add(reg::kClocks[i], e.clocks >> (32 - 16 * i));
  add(reg::kDelayHigh, delay >> 16);
  add(reg::kDelayLow, delay);
  for (int i = 0; i < 3; ++i) add(reg::kReadout[i], e.readout >> (32 - 16 * i));
  const uint32_t lines = e.lines + 1;
  add(reg::kLinesHigh, lines >> 16);
  add(reg::kLinesLow, lines);
  // The unstretched frame, even when a long exposure has lengthened e.frame.
  add(reg::kPlainFrame, height + kFrameMargin);
  return rows;
}

SequencerExposure SequencerExposureOf(uint32_t lines, uint32_t height, uint8_t res, bool lowNoise) {
  // The least shutter is 1 here, not ExposureOf's 3.
  SequencerExposure s{1, height + kFrameMargin};
  if (res > 2) return s;
  if (lines < s.frame - 3) {
    const uint32_t span = s.frame - lines;
    s.shutter = (res == 0 && !lowNoise) || res == 2 ? span / 2 : span;
    return s;
  }
  s.frame = Stretched(lines);
  // The 3 x 3 mode keeps the least shutter of 3 unless the frame is held.
  if (res == 2 && lines < 0xFFFFFFFCu) s.shutter = 3;
  return s;
}

uint32_t LineOf(uint16_t level, uint8_t res, bool fastLink, bool highBitDepth, bool lowNoise) {
  // Speeds above 2 run as speed 2.
  const unsigned s = std::min<unsigned>(level, 2), r = std::min<unsigned>(res, 2);
  if (fastLink && r == 1) return kHalfFast[s];
  if (fastLink && r == 2) return kThirdFast[s][highBitDepth ? 0 : 1];
  return sensor3008::LineOf(level, res, fastLink, highBitDepth, lowNoise);
}

uint16_t RowStartOf(const WindowOffsets& o, uint8_t res, bool lowNoise) {
  // Entries 0 and 1 are full resolution with and without low noise, 2 and 3 the binned modes,
  // where low noise plays no part.
  if (res == 1 || res == 2) return o.rowStart[res + 1];
  return o.rowStart[lowNoise ? 0 : 1];
}

RowList<11> WindowRows(const WindowOffsets& o, uint8_t res, bool lowNoise, uint16_t w, uint16_t h, uint16_t x,
                       uint16_t y, uint16_t thirdCropX) {
  const bool binned = res == 1 || res == 2;
  // y counts binned rows and is scaled to sensor rows, while h below is not: y = 100 starts at
  // 115, 215 or 315 for resolutions 0, 1 and 2.
  const uint32_t first = (binned ? res + 1u : 1u) * y + 15u;
  const uint32_t rows = h + (res == 2 ? 25u : 11u);
  RowList<11> list;
  list.Add(Sen(window::kOn, 1));
  if (binned) list.Add(Sen(window::kFullColumns, 0));
  list.Add(Sen(window::kFirstRow, first & 0xFF));
  list.Add(Sen(window::kFirstRow + 1, (first >> 8) & 0x3F));
  list.Add(Sen(window::kRows, rows & 0xFF));
  list.Add(Sen(window::kRows + 1, (rows >> 8) & 0x3F));
  if (binned) list.Add(Sen(window::kColumnMode, 0));
  list.Add(RegRow{window::kCropWidth, static_cast<uint16_t>(w / 4)});
  list.Add(RegRow{window::kCropHeight, h});
  const uint32_t cropX = res == 2 ? thirdCropX : binned ? 4u : o.fullCropX;
  // The board crops in units of 4 columns: x = 160 in 2 x 2 mode gives (160 + 4) / 4 = 41.
  list.Add(RegRow{window::kCropLeft, static_cast<uint16_t>((x + cropX) / 4)});
  // Independent of y, which the sensor's first row has already taken into account.
  list.Add(RegRow{window::kCropTop, RowStartOf(o, res, lowNoise)});
  return list;
}

// Level 0 and levels above 4 give 350, the same as level 1; only level 4 gives 0.
uint16_t HeaterValue(uint16_t level) { return level >= 1 && level <= 4 ? kHeater[level - 1] : kHeater[0]; }

}  // namespace vantrel::sensor2992
