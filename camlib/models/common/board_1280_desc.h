// The frame-memory board of the monochrome 1280 x 1024 sensor of large
// pixels (chip 0x1200 in board register 0xFF00): the sensor's registers
// behind the board (board register 0x1000 + n), a frame gate (0xFFFF free
// run, 0 stop, n frames), frame length and line length kept by the board,
// frame memory in slots, an I/O block with a sequencer, denoise and
// sharpening, and a 68-byte trailer counting 37.037 MHz. Its registers, the
// pure rules of exposure, gain and line length, and the description a model
// of this board is. The family camera (Board1280Camera, board_1280.cpp)
// reads the description. Description data and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

namespace board1280 {

// Board registers.
constexpr uint16_t kHighBitDepth = 0x0200;
constexpr uint16_t kGate = 0x0A00;  // 0xFFFF free run, 0 stop, n frames
constexpr uint16_t kSensorRun = 0x2000;
constexpr uint16_t kFrameHigh = 0x4000, kFrameLow = 0x6000;
constexpr uint16_t kSharpen = 0x4200;
constexpr uint16_t kSlots = 0x5000;  // 0 in real-time mode
constexpr uint16_t kSlotBytesLow = 0x5200, kSlotBytesHigh = 0x5400, kMemoryBytesLow = 0x5600, kMemoryBytesHigh = 0x5800;
constexpr uint16_t kFrameRows = 0x6200;
constexpr uint16_t kLineLength = 0x8000;
constexpr uint16_t kBinned = 0x8200, kReadout = 0x8400;
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropLeft = 0xA600, kCropTop = 0xA800;
constexpr uint16_t kCgMode = 0xAE00;
constexpr uint16_t kStream = 0xEE00;
constexpr uint16_t kDenoiseControl = 0xF800;
constexpr uint16_t kSeqShutterHigh = 0xEC38, kSeqShutterLow = 0xEC39;
constexpr uint16_t kSeqGain = 0xEC40, kSeqFrameLow = 0xEC43, kSeqFrameHigh = 0xEC44;
// The sensor's thermometer, low byte then high byte.
constexpr uint16_t kThermometerLow = 0x0988, kThermometerHigh = 0x0989;

// The sensor's registers through the board's bridge (board 0x1000 + n).
constexpr uint16_t Sensor(uint16_t n) { return static_cast<uint16_t>(0x1000 + n); }
constexpr uint16_t kStandby = Sensor(0x000);
constexpr uint16_t kShutter = Sensor(0x00B);  // four bytes, low first; the top one of 4 bits
constexpr uint16_t kWindowStart = Sensor(0x016), kWindowRows = Sensor(0x017), kWindowRowsHigh = Sensor(0x018);
constexpr uint16_t kGainA = Sensor(0x11F), kGainB = Sensor(0x120);
constexpr uint16_t kRunning = 0x10;  // the standby register's value once the sensor runs

// Windows: columns to 8, rows to 4, at least 128 x 32, in both resolutions.
constexpr RoiRule kRoi = {8, 4, kAllResolutions, 0, 0, 128, 32, false};

constexpr double kClockMHz = 50.0;
constexpr double kTrailerMHz = 37.037;
constexpr uint32_t kFirstLine = 1600;
constexpr uint32_t kLongestFrame = 0x0FFFFFFF;
constexpr uint32_t kStartExposureUs = 100;  // the short exposure that restarts the frame path

// Frame length and shutter of an exposure of `lines` lines in a frame of at
// least `base` lines: the frame keeps `base` lines while the exposure is two
// shorter; longer ones stretch the frame to two lines beyond it (at most
// kLongestFrame) and open the shutter from the frame's start.
struct FrameShutter {
  uint32_t frame, shutter;
};
constexpr FrameShutter FrameShutterOf(uint32_t lines, uint32_t base) {
  if (lines < base - 2) return {base, base - lines};
  return {lines >= kLongestFrame - 2 ? kLongestFrame : lines + 2, 0};
}
// The live exposure's frame base of `rows` sensor rows: the rows raised to
// the next count that leaves 1 divided by 3, and 31 lines more (unsigned
// 32-bit difference as the board computes it).
constexpr uint32_t FrameBase(uint32_t rows) { return rows + (uint32_t{1024} - rows) % 3 + 31; }

// The gain's two codes: (40, 4) in HDR, else d = lround((g - 50) x 0.04) in
// 16 bits, A at least 4, B limited to 2..15.
struct GainCodes {
  uint16_t a, b;
};
constexpr GainCodes GainOf(uint16_t gain, bool hdr) {
  if (hdr) return {40, 4};
  const double x = (double(gain) - 50.0) * 0.04;
  const long r = static_cast<long>(x < 0 ? x - 0.5 : x + 0.5);
  const uint16_t d = static_cast<uint16_t>(r);
  return {d < 4 ? uint16_t{4} : d, d < 2 ? uint16_t{2} : d > 15 ? uint16_t{15} : d};
}

// The line length by speed level (3 and above alike): one column on a fast
// link or in the binned resolution, else by sample width.
constexpr uint32_t kLineFast[4] = {4740, 2370, 1896, 1580};
constexpr uint32_t kLineSlow[2][4] = {{7900, 3950, 2634, 1936}, {15800, 7900, 5268, 3872}};
constexpr uint32_t LineOf(bool fastOrBinned, bool high, uint16_t level) {
  const uint16_t s = level < 3 ? level : 3;
  return fastOrBinned ? kLineFast[s] : kLineSlow[high ? 1 : 0][s];
}

// The window's rows as the board and the sensor take them, full or binned.
struct WindowRows {
  uint16_t cropTop, cropLeft, frameRows, start, rows, rowsHigh;
};
constexpr WindowRows WindowRowsOf(bool binned, uint16_t h, uint16_t x, uint16_t y) {
  if (!binned)
    return {0x0B,
            static_cast<uint16_t>((x >> 2) + 4),
            static_cast<uint16_t>(h + 10),
            static_cast<uint16_t>(y + 18),
            static_cast<uint16_t>(((y + 18) >> 8) + ((h + 4) << 3)),
            static_cast<uint16_t>((h + 4) >> 5)};
  return {0x06,
          static_cast<uint16_t>((x >> 2) + 2),
          static_cast<uint16_t>((h + 5) * 2),
          static_cast<uint16_t>((y + 9) * 2),
          static_cast<uint16_t>(((2 * y + 18) >> 8) + ((h + 2) << 4)),
          static_cast<uint16_t>((2 * h + 4) >> 5)};
}

}  // namespace board1280

// How a model of the board differs: its start-up list of sensor rows
// (unknown rows never sent).
struct Board1280Desc {
  const RegRow* startList;
  uint16_t startCount;
};

ICam* NewBoard1280Camera(const Board1280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Board1280Desc& kDescription>
inline constexpr auto Board1280Factory = DescribedModel<NewBoard1280Camera, kDescription>;

}  // namespace vantrel
