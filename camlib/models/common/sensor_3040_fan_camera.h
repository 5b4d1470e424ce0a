// The fan-cooled boards of the 3040 x 2048 Sony sensor behind the board's
// I2C master: the board times lines (0x8000) and frames (0x4000/0x5000),
// gates its stream at 0x0A00, tags each frame while its tag byte is on and
// switches its fan at 0x0C00. The sensor's shutter counts lines of two
// clocks by readout and depth, the USB 2.0 rows' whole readout takes its
// line from the window's width in multiples of 28, and a change of depth
// runs the whole start-up again. The boards differ in the chip check's
// order, the whole readout's clock at high bit depth and whether the
// tuning pauses after its first part. Description data; the camera
// (sensor_3040_fan_camera.cpp) is compiled once.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_3040_window.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace sensor3040 {

// The sensor's line clocks: t x 31.126 / line (the whole readout at high
// bit depth on the boards that say so, another), the whole readout at 8
// bits t x 43.5764 / line.
constexpr double kLineClockMHz = 31.126, kFullNarrowClockTenthsMHz = 435.764;
// The frame's shortest length: the whole window's rows and this margin, the
// binned frame's own, any other resolution's.
constexpr uint32_t kFrameMargin = 100, kBinnedFrame = 2200, kOtherFrame = 2145;
constexpr uint32_t kStartLine = 1008;

// Line lengths by speed 0 to 2 (3 and above kOtherLine): the USB 3 row's
// whole readout {8 bits, high} and binned; the USB 2.0 row's binned {8
// bits, high}. The USB 2.0 row's whole readout follows the window's width.
struct SpeedLines {
  uint16_t full[2], binned;
  uint16_t slowBinned[2];
};
inline constexpr SpeedLines kLines[] = {
    {{784, 1120}, 800, {1600, 3200}}, {{588, 840}, 600, {1200, 2400}}, {{392, 560}, 400, {800, 1600}}};
constexpr uint16_t kOtherLine = 3750;
constexpr double kSlowNarrowPerColumn = 1.4;  // the USB 2.0 row's 8-bit line per column at speed 2
constexpr uint16_t kSlowNarrowStep = 28;

struct FanBoard {
  SonyBoardSensor board{};      // the open's chip check and tag byte, the start's line
  double fullHighClockMHz = 0;  // the whole readout's clock at high bit depth
  bool tuningPaused = false;    // 5 ms after the tuning's first kTuningFirstPart rows too
};

// A board whose open checks chip 0x230B, reading its tag byte as `check`
// orders it.
constexpr FanBoard FanBoardOf(const BoardChipCheck& check, double fullHighClockMHz, bool tuningPaused) {
  FanBoard b;
  b.board.open = check;
  b.board.initialLine = static_cast<int32_t>(kStartLine);
  b.fullHighClockMHz = fullHighClockMHz;
  b.tuningPaused = tuningPaused;
  return b;
}

ICam* NewFanCamera(const FanBoard& board, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

template <const FanBoard& kBoard>
inline constexpr auto FanCameraFactory = DescribedModel<NewFanCamera, kBoard>;

}  // namespace sensor3040

// The fan-cooled boards of the 3040 x 2048 sensor (E3CMOS06230KMA,
// GPCMOS06300KPA): chip 0x230B in board register 0xFFFF, the tag byte on
// (the 4-byte tag before the image and at its end), 16-bit samples while
// 0x0200 = 1 (3 is the binned readout at 8 bits), the board's crop in
// tens of columns at 0xA200/0xA400, lines of 31.126 MHz (0x8000, frame
// length 0x4000/0x5000).
template <const vantrel::modelrows::Model& kEntry, const vantrel::sensor3040::FanBoard& kBoard>
constexpr SimProfile Fan3040BoardProfile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, kBoard.board.open.reg, kBoard.board.open.id)
      .Versions(1, 0)
      .Markers()
      .Sensor(vantrel::sensor3040::kFullWidth, vantrel::sensor3040::kFullHeight,
              (kRow.model.flag & vantrel::modelflag::kMono) != 0, 14)
      .NarrowSamplesAlsoAt(vantrel::sensor3040::kBinnedMode[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, vantrel::sensor3040::kCropColumnUnit)
      .Timing(static_cast<uint32_t>(vantrel::sensor3040::kLineClockMHz * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

}  // namespace vantrel
