/*
 * Turns exposure, gain, black level and window into register rows for the sensor and its board,
 * and looks up line lengths. The functions keep no state: ExposureOf takes a line length such as
 * LineOf gives, and its result goes to ExposureRows. Sensor values are split into a low byte and a
 * masked high part, one row each, while board addresses come from the BoardMap passed in.
 */
#include "models/common/sensor_3008_rules.h"

#include <algorithm>

#include "models/board/bridged_1291_board.h"
#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::sensor3008 {

Exposure ExposureOf(uint32_t micros, uint32_t line, uint32_t height, uint8_t res, bool lowNoise) {
  uint32_t lines = LinesHalfUp(micros, kLineClockMHz, static_cast<int32_t>(line));
  if (lines == 0) lines = 1;
  const uint32_t base = height + 48;
  Exposure e{3, base, 0};
  if (res <= 2) {
    // At 1180 clocks a line and height 3008, 10 ms are 610 lines of a 3056-line frame: the shutter
    // is 2446, halved to 1223 at full resolution without low noise.
    if (lines < base - 3) {
      e.shutter = base - lines;
      if ((res == 0 && !lowNoise) || res == 2) e.shutter >>= 1;
    } else {
      // The cap keeps lines + 3 from wrapping round to a tiny frame length.
      e.frame = lines >= 0xFFFFFFF9u ? 0xFFFFFFFCu : lines + 3;
    }
  }
  // A frame shorter than 300 ms wraps below zero here; ExposureRows sends the low 48 bits, so the
  // board gets the two's complement.
  e.time = uint64_t{line} * e.frame - kFrameTimeBase;
  return e;
}

RowList<7> ExposureRows(const Exposure& e, const BoardMap& map) {
  RowList<7> rows;
  rows.Add(Sen(sensor::kShutter, e.shutter & 0xFF));
  rows.Add(Sen(sensor::kShutter + 1, (e.shutter >> 8) & 0x7F));
  rows.Add(RegRow{map.frameHigh, static_cast<uint16_t>(e.frame >> 16)});
  rows.Add(RegRow{map.frameLow, static_cast<uint16_t>(e.frame & 0xFFFF)});
  for (int i = 0; i < 3; ++i) rows.Add(RegRow{map.frameTime[i], static_cast<uint16_t>(e.time >> (32 - 16 * i))});
  return rows;
}

// 100 percent gives 0 and 200 gives 2048; the floor of 1 avoids a division by zero.
uint16_t GainCode(uint16_t percent) { return static_cast<uint16_t>(4095 - 409500 / std::max<uint16_t>(percent, 1)); }

uint16_t BlackLevelCode(uint16_t level, bool highBitDepth) {
  return static_cast<uint16_t>(highBitDepth ? level : (level << 6) + 0x20);
}

RowList<2> GainRows(uint16_t percent) {
  const uint16_t code = GainCode(percent);
  return RowList<2>(Sen(sensor::kGain, code & 0xFF), Sen(sensor::kGain + 1, (code >> 8) & 0x0F));
}

RowList<4> BlackLevelRows(uint16_t level, bool highBitDepth) {
  const uint16_t r = BlackLevelCode(level, highBitDepth);
  return RowList<4>(Sen(sensor::kBlack, r & 0xFF), Sen(sensor::kBlack + 1, (r >> 8) & 0x3F),
                    Sen(sensor::kBlack + 2, r & 0xFF), Sen(sensor::kBlack + 3, (r >> 8) & 0x3F));
}

uint32_t LineOf(uint16_t level, uint8_t res, bool fastLink, bool wide, bool lowNoise) {
  const LineTables& t = kLines;
  const unsigned s = std::min<unsigned>(level, 2), r = std::min<unsigned>(res, 2);
  // Low noise changes the line only over the fast link at full resolution; binned fast lines
  // ignore the sample width too.
  if (!fastLink) return t.slow[s][r][wide ? 0 : 1];
  if (r > 0) return t.binnedFast[s][r - 1];
  return t.fullFast[s][wide ? (lowNoise ? 0 : 1) : (lowNoise ? 2 : 3)];
}

RowList<15> WindowRows(uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const BoardMap& map,
                       uint16_t fullCropX, uint16_t fullRowStart) {
  // Full resolution fills all 15 rows, so another row needs a larger list here and in the callers.
  RowList<15> rows;
  rows.Add(Sen(sensor::kWindowOn, 1));
  uint32_t first, count;
  uint16_t cropX, rowStart;
  if (res == 0) {
    const uint32_t columns = w + 40u;
    rows.Add(Sen(sensor::kFullColumns, 1));
    rows.Add(Sen(sensor::kColumnMode, 4));
    rows.Add(Sen(sensor::kColumnStart, (x >> 4) & 0xFF));
    rows.Add(Sen(sensor::kColumnStart + 1, (x >> 12) & 0x01));
    rows.Add(Sen(sensor::kColumnCount, columns & 0xFF));
    rows.Add(Sen(sensor::kColumnCount + 1, (columns >> 8) & 0x7F));
    first = y + 15u;
    count = h + 11u;
    cropX = fullCropX;
    rowStart = fullRowStart;
  } else {
    const bool thirds = res >= 2;
    rows.Add(Sen(sensor::kFullColumns, 0));
    rows.Add(Sen(sensor::kColumnMode, 0));
    first = (thirds ? 3u : 2u) * y + 15u;
    count = h + (thirds ? 25u : 11u);
    // Binned modes write no column start, so x moves the board's crop instead: 16 gives 5.
    cropX = static_cast<uint16_t>((x + 4) / 4);
    rowStart = thirds ? 13 : 11;
  }
  rows.Add(Sen(sensor::kRowStart, first & 0xFF));
  rows.Add(Sen(sensor::kRowStart + 1, (first >> 8) & 0x3F));
  rows.Add(Sen(sensor::kRowCount, count & 0xFF));
  rows.Add(Sen(sensor::kRowCount + 1, (count >> 8) & 0x3F));
  rows.Add(RegRow{map.crop[0], static_cast<uint16_t>(w / 4)});
  rows.Add(RegRow{map.crop[1], h});
  rows.Add(RegRow{map.crop[2], cropX});
  rows.Add(RegRow{map.crop[3], rowStart});
  return rows;
}

HRESULT SendFrameMemory(CSonyCmos& cam, uint32_t w, uint32_t h, bool highBitDepth, bool realtime, uint16_t* slots) {
  return SendSlotMemory(cam, w, h, highBitDepth, realtime, slots);
}

}  // namespace vantrel::sensor3008
