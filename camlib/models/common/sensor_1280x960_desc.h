// The colour 1280 x 960 Sony sensor that answers 0x67 in its register
// 0x3054, on the first-generation board in two revisions: the sensor's
// registers one Sony I2C write each, the line in board register 0x8000 and
// the frame in 0x4000/0x5000 (the board times both), the stream gated by
// 0x0A00; the full frame and a 640 x 480 mode the sensor bins or skips. A
// description read by the family camera of sensor_1280x960.cpp, compiled
// once; the line rule is pure and tested as a table.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/model_entry.h"
#include "models/common/register_program.h"
#include "models/common/sensor_id_wait.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace sensor1280x960 {

// Sensor registers.
constexpr uint16_t kIdRegister = 0x3054;
constexpr uint8_t kChipId = 0x67;
constexpr uint16_t kStandby = 0x3000, kHold = 0x3001, kReset = 0x3003;
constexpr uint16_t kShutter = 0x3020;    // 17 bits, low byte first
constexpr uint16_t kGain = 0x3014;       // 10 bits, low byte first
constexpr uint16_t kWindowTop = 0x3038;  // top, height + 16, left, width + 16 in pairs
constexpr uint16_t kModeRegisters[4] = {0x3005, 0x3006, 0x3007, 0x3009};
// Board registers beside the family's: the readout's skip flag (boards from
// kNewerBoard on).
constexpr uint16_t kSkipFlag = 0x5200;
constexpr uint16_t kNewerBoard = 0x0500;
// Frame lengths: the binned mode's, and the full frame's over the window.
constexpr uint32_t kBinnedFrame = 550, kFrameOverWindow = 40;
constexpr uint32_t kModeTableFrame = 1000;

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
};

ICam* NewSensor1280x960Camera(const Sensor1280x960Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Sensor1280x960Desc& kDescription>
constexpr auto Sensor1280x960Factory = DescribedModel<NewSensor1280x960Camera, kDescription>;

}  // namespace vantrel
