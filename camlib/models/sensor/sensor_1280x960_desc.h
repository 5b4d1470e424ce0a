// The colour 1280 x 960 Sony sensor that answers 0x67 in its register
// 0x3054, on the first-generation board in two revisions and on a later
// board that reaches it through its bridge: the sensor's registers one Sony
// I2C write (or one bridge write) each, the line in board register 0x8000 and
// the frame in 0x4000/0x5000 (the board times both), the stream gated by
// 0x0A00; the full frame and a 640 x 480 mode the sensor bins or skips. A
// description read by the sensor of sensor_1280x960.cpp, which a model's
// camera holds on the first-generation Sony board; the line rule is pure
// and tested as a table.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"
#include "models/sensor/sensor_1280x960_map.h"
#include "models/sonycmos/sensor_id_wait.h"

namespace vantrel {

namespace sensor1280x960 {

// Sensor registers.
constexpr uint16_t kIdRegister = 0x3054;
constexpr uint8_t kChipId = 0x67;
constexpr uint16_t kStandby = 0x3000, kHold = 0x3001, kReset = 0x3003;
constexpr uint16_t kShutter = 0x3020;  // 17 bits, low byte first
constexpr uint16_t kGain = 0x3014;     // 10 bits, low byte first
// The window from kWindowTop (sensor_1280x960_map.h) takes top, height + 16,
// left and width + 16 in pairs; the readout mode takes four registers.
constexpr uint16_t kModeRegisters[4] = {kWide, kSkipRows, kReadoutToo, 0x3009};
// Board registers beside the family's: the readout's skip flag (boards from
// kNewerBoard on).
constexpr uint16_t kSkipFlag = 0x5200;
constexpr uint16_t kNewerBoard = 0x0500;
// Frame lengths: the binned mode's, and the full frame's over the window.
constexpr uint32_t kBinnedFrame = 550, kFrameOverWindow = 40;
constexpr uint32_t kModeTableFrame = 1000;
// The bridge: the sensor's page 0x30 is its board register 0x1002.
constexpr uint16_t kBridgeBase = 0x1000, kFirstPage = 0x2E;
constexpr uint16_t kChipWordLow = 0xFF00;

// The readout mode's four sensor registers' values.
struct ModeValues {
  uint8_t v[4];
};

// How a line length follows the window: a value of its own (doubled at high
// bit depth when `doubledHigh`), the window's width / 4 plus it, or
// trunc(width x factor + value) doubled at high bit depth.
enum class LineForm : uint8_t { kFixed, kQuarterWidth, kScaledWidth };
struct LineEntry {
  LineForm form;
  uint16_t value;
  double factor;
  bool doubledHigh;
};
constexpr LineEntry Fixed(uint16_t v, bool doubledHigh = false) { return {LineForm::kFixed, v, 0, doubledHigh}; }
constexpr LineEntry QuarterWidth(uint16_t plus) { return {LineForm::kQuarterWidth, plus, 0, false}; }
constexpr LineEntry ScaledWidth(double factor, uint16_t plus) { return {LineForm::kScaledWidth, plus, factor, true}; }

// Line lengths by link (USB 3, USB 2.0), mode (full frame, 640 x 480),
// readout (skipping, binning) and speed (0 to 2, above as 2).
struct LineTable {
  LineEntry e[2][2][2][3];
};
// The line in board ticks: the entry's value, at least 360 in the full
// frame, rounded down to a multiple of 4.
uint32_t LineOf(const LineTable& t, bool usb2, uint8_t mode, bool binning, uint16_t speed, uint16_t width,
                bool highBitDepth);

}  // namespace sensor1280x960

struct Sensor1280x960Desc {
  sensor1280x960::LineTable lines;
  // Ticks a microsecond: the full frame's, the binned mode's skipping and
  // binning.
  double clockFull, clockSkipping, clockBinning;
  RowTable setUp;  // after the reset: the set-up list with its pause
  RowTable clock;  // after the bit depth
  sensor1280x960::ModeValues full, skipping, binning;
  // The bin/skip choice of the binned mode: its switch, and the skip flag
  // on boards from 0x0500 on.
  bool binSkipChoice;
  // A board asked its version word only when a caller wants it (read from
  // the board each time), never at open: its rows and its frame's tail
  // take it as none.
  bool versionOnRequest;
  // The board of the sensor behind its bridge rather than its I2C master
  // (sensor register 0x30AA to 0x32AA as board register 0x1002 to 0x1004 =
  // AA << 8 | value), this its chip identifier in 0xFF00, read within the
  // start-up between two resets; 0 for the boards of the I2C master. Such a
  // board keeps its version word in 0xFE00, reads the 640 x 480 mode
  // (0x2000 = 1) on every version, ends the clock rows silently at a
  // failure, sets the window's columns before its rows, takes the sensor out
  // of reset at the start's end and follows each frame with 12 bytes.
  uint16_t bridgeChipId;
};

namespace sensor1280x960 {

// The sensor's set-up after its reset, `kS` in 0x305C and 0x305E.
template <uint8_t kS>
inline constexpr RegRow kSetUp[] = {
    {0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02}, {0x3071, 0x01},
    {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01}, {0x30B5, 0x42}, {0x30B8, 0x10},
    {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7}, {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10},
    {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38}, {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0},
    {0x3262, 0x02}, {0x326E, 0x2F}, {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1},
    {0x329C, 0x0C}, {0x305C, kS},   {0x305D, 0x10}, {0x305E, kS},   {0x305F, 0x10}, Pause(10)};
// The clock rows after the bit depth, `kClock` in 0x3044.
template <uint8_t kClock>
inline constexpr RegRow kClockRows[] = {{0x3044, kClock}, {kIdRegister, kChipId}, {0x300A, 0x10}, {0x300B, 0x00}};

// The sensor read in 12 bits whose 640 x 480 mode bins or skips (skipping
// at the catalogue's default): k = 24.61 ticks a microsecond, 6.1525 while
// it bins.
// clang-format off
inline constexpr Sensor1280x960Desc kBinOrSkip = {
    // [link][mode][skipping, binning][speed]
    {{{{{QuarterWidth(496), QuarterWidth(220), QuarterWidth(88)},
        {QuarterWidth(496), QuarterWidth(220), QuarterWidth(88)}},
       {{Fixed(720), Fixed(540), Fixed(360)}, {Fixed(360), Fixed(270), Fixed(180)}}},
      {{{ScaledWidth(1.21, 372), ScaledWidth(0.69, 372), ScaledWidth(0.46, 372)},
        {ScaledWidth(1.21, 372), ScaledWidth(0.69, 372), ScaledWidth(0.46, 372)}},
       {{Fixed(864, true), Fixed(540, true), Fixed(432, true)}, {Fixed(432), Fixed(270), Fixed(216)}}}}},
    24.61, 24.61, 6.1525,
    Rows(kSetUp<0x2C>), Rows(kClockRows<0xE1>),
    {{1, 0, 0x40, 0x11}}, {{1, 0x33, 0, 0x10}}, {{0, 0x22, 0, 0x11}},
    true, false, 0};
// clang-format on

// `d` on a board asked its version word only on request.
constexpr Sensor1280x960Desc VersionOnRequest(Sensor1280x960Desc d) {
  d.versionOnRequest = true;
  return d;
}

}  // namespace sensor1280x960

}  // namespace vantrel
