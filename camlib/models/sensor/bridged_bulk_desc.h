// The Sony sensors reached only through the cooled bulk-list boards' bridge
// registers (0x1000 + page): their registers held by 0x0234, the shutter
// (0x0440, three bytes), the gain in 0.1 dB (0x0714), the conversion gain
// (0x0710), the black level (0x07C0) and the window of 0x0320, on a board
// that times lines (B 0x0700) and keeps the frames in its memory. A model
// is such a description; the board (board/bridged_bulk_board.h) and the
// sensor (sensor/bridged_sensor.h) of the generic camera read it.
// Description data only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/core/bulk_record.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/cooled_bulk_board.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

namespace bridged {
constexpr uint16_t kHold = 0x0234;        // 1 holds the registers written until 0
constexpr uint16_t kWindowMode = 0x0304;  // 3: the window of 0x0320 on; 0 (and 0x0305 = 0): the crop
constexpr uint16_t kWindow = 0x0320;      // column, row, width + 16, height + 8: two bytes each, low first
constexpr uint16_t kShutter = 0x0440;     // three bytes, low first
constexpr uint16_t kHighGain = 0x0710;    // 1: the high conversion gain
constexpr uint16_t kGain = 0x0714;        // two bytes, low first
constexpr uint16_t kBlackLow = 0x07C0, kBlackHigh = 0x07C1;
}  // namespace bridged

// A list of bulk records a description names.
struct BulkSpan {
  const BulkRecord* records = nullptr;
  size_t count = 0;

  constexpr BulkSpan() = default;
  template <size_t N>
  constexpr BulkSpan(const BulkRecord (&r)[N]) : records(r), count(N) {}
};

// One readout (resolution) of the sensor.
struct BridgedReadout {
  BulkSpan mode;             // the readout's list, held by 0x0234
  bool crop;                 // the sensor's frame fixed, the board's crop moved instead
  uint32_t frameBase;        // the frame's lines: this, or with 0 the window's height + frameAdd
  uint32_t frameAdd;         // ... the lines beyond the window's
  uint32_t shutterMin;       // the shortest shutter, and the frame's lines beyond a longer exposure
  uint32_t longest;          // the longest frame: at least this many lines take it
  uint16_t lines[3][2];      // line length by speed 0 to 2 on a fast link and on USB 2.0, at 8 bits
  uint16_t wideLines[3][2];  // ... at high bit depth
};

struct BridgedBulkSensor {
  CooledBulkBoard board;
  SonyBulkSensor bulk;
  uint16_t fullWidth, fullHeight;  // the whole frame
  // The start-up's lists: the sensor's set-up, clocks, levels, wake-up.
  BulkSpan setUp, clocks, levels, wake;
  const BridgedReadout* readouts;
  uint8_t readoutCount;
  uint16_t otherLine[2];  // the line of another speed at 8 bits and at high bit depth
  uint32_t clockMHz;      // the line clock
  // An exposure shorter than the sensor's 5 us: taken in 32 bits (a very
  // long one) rather than one line.
  bool wrapsShortExposure;
  uint16_t windowTop;           // the board's crop top (B 0x0B00) with the sensor's window
  bool speedWritesFrameMemory;  // the speed writes the frame memory first
  bool depthRewritesWindow;     // the bit-depth switch writes the stored window again
  bool splitFrameMemory;        // the memory's size in a list, the packet words written one by one
  double lineTimeClock;         // the line-time query's clock (MHz); 0: no query
  RoiRule roi;
  uint16_t tecDrivePauseMs = 0;     // the board's pause between the TEC drive's records
  bool tecReportsFailures = false;  // the TEC switch returns a failing single write (the TEC left unpowered)
};

}  // namespace vantrel
