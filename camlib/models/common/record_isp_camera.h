// The description of a colour camera whose sensor, addressed by 16-bit
// register numbers, the board programs from record lists (request 0x22:
// target 0x026C a 16-bit sensor value, 0x016C an 8-bit one, 0x02BA a board
// register) and whose board demosaics, balances and colours the image
// itself. The sensor's window is 4 columns and 8 rows larger than the
// image and the board crops it; its line length (in pixel clocks) travels
// in the sensor's own register and an exposure too long for 65,535 lines
// stretches it. The board's registers are named in
// boards/record_isp_map.h; the camera (record_isp_camera.cpp, the generic
// USB camera with the board and its sensor) reads the description.
// Description data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/bulk_record.h"
#include "models/core/model_entry.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace recordisp {

// Record targets of the sensor's 16-bit and 8-bit registers.
constexpr uint16_t kWide = 0x026C, kNarrow = 0x016C;
constexpr BulkRecord W(uint16_t reg, uint16_t value) { return {kWide, reg, value}; }
constexpr BulkRecord N(uint16_t reg, uint8_t value) { return {kNarrow, reg, value}; }

// The sensor's grouped-parameter hold around a group of records.
constexpr uint16_t kHold = 0x0104;
constexpr BulkRecord kHoldOn = W(kHold, 0x0100), kHoldOff = W(kHold, 0x0000);

// Sensor registers the camera writes beyond the description's lists.
namespace sensor {
constexpr uint16_t kStreaming = 0x0100;  // single write (request 0x26): 1 streams, 0 standby
constexpr uint16_t kFrameLength = 0x0340, kLineLength = 0x0342, kLines = 0x0202;
constexpr uint16_t kXStart = 0x0344, kYStart = 0x0346, kXEnd = 0x0348, kYEnd = 0x034A;
constexpr uint16_t kOutWidth = 0x034C, kOutHeight = 0x034E;
constexpr uint16_t kGain = 0x3062;
constexpr uint16_t kBlackLevel = 0x36DE, kBlackGate = 0x301A;
constexpr uint16_t kBlackGateOpen = 0x0000, kBlackGateClosed = 0x0008;
}  // namespace sensor
// The line and frame lengths by the names the camera's profile reads.
using sensor::kFrameLength, sensor::kLineLength;

// A record list of the description.
struct RecordList {
  const BulkRecord* rows = nullptr;
  uint16_t count = 0;

  constexpr RecordList() = default;
  template <size_t N>
  constexpr RecordList(const BulkRecord (&list)[N]) : rows(list), count(static_cast<uint16_t>(N)) {}
};

// Line lengths of one speed level: [link][resolution][sample width], the
// link 0 for a USB 2.0 row and 1 for a fast-link row, the width 0 at 8 bits
// and 1 at high bit depth.
struct SpeedLines {
  uint16_t line[2][2][2];
};

struct RecordIspSensor {
  uint16_t chipId;          // in board register 0xFF00
  double tickMHz;           // the trailer's tick counter
  uint16_t trailerBytes;    // frame number 20 and ticks 12 bytes before the end
  uint32_t clocksPerUs[2];  // pixel clocks a microsecond by link (USB 2.0, fast)
  RecordList clocks[2];     // the clock lists by link
  RecordList program;       // the sensor's set-up
  RecordList modes[2];      // the readout at resolution 0 and at the others
  RecordList middle;        // after the mode
  RecordList start;         // after standby again
  const SpeedLines* lines;  // by speed level
  uint8_t speedCount;
  uint16_t otherLine;      // speed levels beyond the table
  uint32_t frameBase[2];   // the frame's rows by resolution (0, others)
  uint32_t frameExtra[2];  // the frame's extra lines by resolution
  RoiRule roi;
  uint16_t ispBayer, ispDemosaic;
};

// An exposure in lines at a line length: the line chosen and its lines.
struct StretchedExposure {
  uint32_t line;
  uint32_t lines;
};

// Lines of `clocks` (pixel clocks) at a line of `line` clocks, rounded: 0
// when the line is 0 or the lines do not fit 32 bits.
constexpr uint64_t RoundedLines(uint64_t clocks, uint32_t line) {
  if (!line) return 0;
  const uint64_t lines = (clocks + line / 2) / line;
  return lines > 0xFFFFFFFFu ? 0 : lines;
}

// The exposure's line and lines: the speed's line while its lines fit 16
// bits, else the current (stretched) line while its lines do, else the line
// stretched to (clocks + 32765) / 65530 (0 beyond 32 bits) with 65530 lines.
constexpr StretchedExposure StretchLine(uint64_t clocks, uint32_t speedLine, uint32_t currentLine) {
  const uint64_t atSpeed = RoundedLines(clocks, speedLine);
  if (atSpeed <= 0xFFFF) return {speedLine, static_cast<uint32_t>(atSpeed)};
  const uint64_t atCurrent = RoundedLines(clocks, currentLine);
  if (atCurrent <= 0xFFFF) return {currentLine, static_cast<uint32_t>(atCurrent)};
  const uint64_t line = (clocks + 32765) / 65530;
  return {line > 0xFFFFFFFFu ? 0u : static_cast<uint32_t>(line), 65530};
}

}  // namespace recordisp

// The family camera running `sensor` (defined once, with the camera).
ICam* NewRecordIspCamera(const recordisp::RecordIspSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const recordisp::RecordIspSensor& kDescription>
inline constexpr auto RecordIspFactory = DescribedModel<NewRecordIspCamera, kDescription>;

}  // namespace vantrel
